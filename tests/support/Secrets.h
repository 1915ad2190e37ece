#pragma once
// What must never stand in the clear on the device or in the error log that the back end keeps:
// the tokens, passwords, keys and invoice fields that the sandbox holds. The member cipher's key
// and vector (the "K" and "I" preferences) are kept in the clear by design and are not looked for.
#include <QString>
#include <QStringList>

class SandboxProcess;

/// Where each of the sandbox's secrets stands in the clear: "FILE: WHAT" under `dataDir`, or
/// "error log: WHAT". Empty when the sandbox does not answer (a journey that stopped it).
QStringList secretsInTheClear(const SandboxProcess& sandbox, const QString& dataDir);
