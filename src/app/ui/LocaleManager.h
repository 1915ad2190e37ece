#pragma once
// The language: switches the selected locale, loads its six string tables and its font, and
// tells the localised texts. Writes "Locale" at the end of every switch and "LocaleSetted"
// once the user chose a language.
#include "app/AbstractAppManager.h"
#include "app/ui/LocaleUtility.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QObject;

class LocaleManager : public AbstractAppManager {
public:
    enum Locale_Language { ZH_HANT = 0, EN = 1, JA = 2 };
    /// A language-changed callback; its argument is the font of the new language.
    using OnUpdateLanguage = std::function<void(const QString& font)>;

    explicit LocaleManager(QuibixApp& app);
    ~LocaleManager() override;

    QCoro::Task<> ChangeLocale(int localeID);
    /// The switch, remembered as the user's own choice; nobody awaits it.
    void ChangeLocaleAndSave(int localeID);
    QCoro::Task<> SetLocale(int localeID);
    QString GetStringTableValue(const QString& strKey, LocalizedTable table) const;

    /// Callbacks are known by their target: one per target.
    void RegisterUpdateEvt(QObject* target, OnUpdateLanguage updateEvt);
    void UnregisterUpdateEvt(QObject* target);

    /// The font family of the current language; empty until the first switch has finished.
    QString curFont;

private:
    QCoro::Task<> changeAndSave(int localeID);
    /// The tables in use; a switch loads a new set and puts it in place when complete.
    std::unique_ptr<StringDatabase> m_Database;
    std::vector<std::pair<QObject*, OnUpdateLanguage>> _onUpdateLanguage;
};
