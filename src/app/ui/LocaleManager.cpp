#include "app/ui/LocaleManager.h"

#include "app/GameConst.h"
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"

#include <algorithm>

LocaleManager::LocaleManager(QuibixApp& app) : AbstractAppManager(app), m_Database(std::make_unique<StringDatabase>())
{
    StringDatabase::setCurrent(m_Database.get());
}

LocaleManager::~LocaleManager()
{
    if (StringDatabase::current() == m_Database.get())
        StringDatabase::setCurrent(nullptr);
}

QCoro::Task<> LocaleManager::ChangeLocale(int localeID)
{
    co_await SetLocale(localeID);
}

void LocaleManager::ChangeLocaleAndSave(int localeID)
{
    engine::forget(changeAndSave(localeID));
}

QCoro::Task<> LocaleManager::changeAndSave(int localeID)
{
    co_await SetLocale(localeID);
    app.prefs().SetInt(GameConst::Key_LocaleSetted, 1);
    app.prefs().Save();
}

QCoro::Task<> LocaleManager::SetLocale(int localeID)
{
    // A fresh platform state, filled aside so that texts read meanwhile stay in the old language.
    // Its initialisation has nothing to wait for but the work already queued, so the switch
    // goes on from the event queue rather than at the next frame: start-up makes two.
    auto staged = std::make_unique<StringDatabase>();
    co_await app.loop().soon();
    staged->selectLocale(localeID);
    for (const char* name : {"StringTable", "StringTable_Default", "ErrorTable", "ErrorTable_Default", "ResourceTable",
                             "ResourceTable_Default"})
        staged->loadTable(QString::fromLatin1(name));
    m_Database = std::move(staged);
    StringDatabase::setCurrent(m_Database.get());
    curFont = LocaleUtility::GetCurFontAssset(localeID);
    // Copied: a callback may register or unregister others.
    const auto callbacks = _onUpdateLanguage;
    for (const auto& [target, callback] : callbacks)
        callback(curFont);
    app.prefs().SetInt(GameConst::Key_Locale, localeID);
    app.prefs().Save();
}

QString LocaleManager::GetStringTableValue(const QString& strKey, LocalizedTable table) const
{
    return LocaleUtility::GetLocaleText(strKey, table, true);
}

void LocaleManager::RegisterUpdateEvt(QObject* target, OnUpdateLanguage updateEvt)
{
    UnregisterUpdateEvt(target);
    _onUpdateLanguage.emplace_back(target, std::move(updateEvt));
}

void LocaleManager::UnregisterUpdateEvt(QObject* target)
{
    std::erase_if(_onUpdateLanguage, [target](const auto& e) { return e.first == target; });
}
