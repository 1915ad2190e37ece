#pragma once
// The language: string tables and the font that goes with them.
#include "app/AbstractAppManager.h"
#include "engine/loop/Event.h"

#include <QCoroTask>
#include <QString>

class LocaleManager : public AbstractAppManager {
public:
    using AbstractAppManager::AbstractAppManager;

    /// Switches the language and writes the "Locale" preference.
    QCoro::Task<> ChangeLocale(int localeID);
    /// The same, remembered as the user's own choice ("LocaleSetted").
    void ChangeLocaleAndSave(int localeID);
    /// The font family of the current language.
    QString curFont() const;

    /// Raised after every switch; localised texts follow it at once.
    engine::VoidEvent OnUpdateLanguage;
};
