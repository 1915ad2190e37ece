// Saved marks (favourite motions, characters and avatars) and the notification list: news for
// everyone, personal notifications when signed in, merged newest first.
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/net/API.h"
#include "app/net/API_Friends.h"
#include "app/net/API_Notifications.h"
#include "app/store/StoreSupport.h"
#include "app/store/UserDataSO.h"
#include "engine/loop/Task.h"

#include <algorithm>

// Searches the list kept for this kind in DSaveds, which SetSaved and UpdateSaveds fill. A kind
// without a list is logged as an error and answers false, so a screen can call this without a try.
bool UserDataSO::CheckIsSaved(SavedType savedType, const QString& id) const
{
    try {
        const auto it = DSaveds.find(savedType);
        if (it == DSaveds.end())
            throw std::out_of_range("no saved marks of this kind");
        return std::ranges::any_of(*it->second, [&](const SavedData& s) { return s.savedId == id; });
    } catch (...) {
        store::log(LogLevel::ERROR, std::current_exception());
        return false;
    }
}

// The local list changes first and the server is told without waiting, so CheckIsSaved gives the
// new answer at once. The outcome of the call doesn't alter the local mark.
void UserDataSO::SetSaved(SavedType savedType, const QString& id, bool value)
{
    try {
        const auto it = DSaveds.find(savedType);
        if (it == DSaveds.end())
            throw std::out_of_range("no saved marks of this kind");
        if (value) {
            it->second->push_back(SavedData{id, savedType});
            engine::forget(API::PostUserSaved(id, savedType));
        } else {
            // Removes every entry with the id, so a mark that was added twice is gone after one
            // call.
            std::erase_if(*it->second, [&](const SavedData& s) { return s.savedId == id; });
            engine::forget(API::DeleteUserSaved(id, savedType));
        }
    } catch (...) {
        store::log(LogLevel::ERROR, std::current_exception());
    }
}

// Replaces all marks with the server's. The old ones are cleared only after the answer is in and
// the sign-in is unchanged, so a failed or late read leaves them alone.
QCoro::Task<> UserDataSO::UpdateSaveds()
{
    const int generation = m_SignInGeneration;
    try {
        auto saved = co_await API::GetUserSaved();
        if (generation == m_SignInGeneration) {
            ClearSaveds();
            // Each kind needs its list in DSaveds beforehand: at() throws for a missing one, and
            // the marks after it are not added.
            for (SavedData& s : saved)
                DSaveds.at(s.type)->push_back(std::move(s));
        }
    } catch (...) {
        store::log(LogLevel::ERROR, std::current_exception());
    }
}

// The list is emptied only after the news has arrived, so a failed read keeps the old news.
QCoro::Task<> UserDataSO::LoadNewsData()
{
    try {
        auto news = co_await API::GetNews();
        allNews.clear();
        for (NewsData& n : news)
            allNews.push_back(std::make_shared<NewsData>(std::move(n)));
        CombineNotifications();
    } catch (...) {
        store::log(LogLevel::ERROR, std::current_exception());
    }
}

// News comes first and is merged on its own, so it shows even if the personal part fails.
QCoro::Task<> UserDataSO::UpdateNotification()
{
    co_await LoadNewsData();
    // Noted after the news has loaded, so a sign-in during that wait doesn't discard the personal
    // answer requested below.
    const int generation = m_SignInGeneration;
    try {
        if (IsLogin()) {
            auto personal = co_await API::GetNotifications();
            if (generation == m_SignInGeneration) {
                personalNotifs.clear();
                for (PersonalNotificationData& n : personal)
                    personalNotifs.push_back(std::make_shared<PersonalNotificationData>(std::move(n)));
            }
        }
        CombineNotifications();
    } catch (...) {
        store::log(LogLevel::ERROR, std::current_exception());
    }
}

// Rebuilds the merged list from both sources, so it must run after either changes. The entries are
// shared, not copied: a read mark set on one shows in both lists. Where the comparison ranks two
// entries equal, news stays ahead of personal ones.
void UserDataSO::CombineNotifications()
{
    notifications.clear();
    notifications.insert(notifications.end(), allNews.begin(), allNews.end());
    notifications.insert(notifications.end(), personalNotifs.begin(), personalNotifs.end());
    store::stableSort(notifications, [](const auto& a, const auto& b) { return NotificationData::newerFirst(*a, *b); });
}

// Looks at the merged list only, so it reflects the last CombineNotifications; an empty list has
// nothing new.
bool UserDataSO::HasNewNotif() const
{
    return std::ranges::any_of(notifications, [](const auto& n) { return !n->IsRead(); });
}
