#pragma once
// The e-invoice form's field checks. Each answers the error text to show under its field,
// empty when the field passes.
#include <QString>

namespace InvoiceChecks {
/// `companyTitle`: the name is a company's title, which must be written in ideographs.
QString BuyerName(const QString& name, bool companyTitle);
QString Email(const QString& email);
/// `placeChosen`: both a county and a district are chosen.
QString Address(const QString& address, bool placeChosen);
QString BuyerId(const QString& buyerId);
QString CarrierId(const QString& carrierId);
} // namespace InvoiceChecks
