#pragma once
// What stands behind each panel name: how to make its logic and where its layout is.
#include "app/ui/UIPanelType.h"

#include <QUrl>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

class UIPanelBase;

class PanelCatalog {
public:
    struct Entry {
        std::function<UIPanelBase*()> make;
        QUrl layout; ///< empty: no layout (unit tests)
    };

    /// Adds or replaces the panel of T's type (tests put stand-ins in place of the app's own).
    template <typename T> void add(const QString& layout = {})
    {
        m_Entries[panelTypeFromName(T::staticMetaObject.className())] = {[] { return new T; },
                                                                         layout.isEmpty() ? QUrl() : QUrl(layout)};
    }
    /// Adds one of the app's own panels from its row. Refuses, by throwing std::logic_error, a
    /// class that names no panel type (as one without Q_OBJECT, which takes its base's name) and
    /// a type that another row took already (two rows with one value).
    template <typename T> void list(const QString& layout)
    {
        checkNew(T::staticMetaObject.className());
        add<T>(layout);
    }
    const Entry* find(UIPanelType type) const
    {
        auto it = m_Entries.find(type);
        return it == m_Entries.end() ? nullptr : &it->second;
    }
    std::size_t size() const { return m_Entries.size(); }

private:
    void checkNew(const char* className) const
    {
        const UIPanelType type = panelTypeFromName(className);
        if (type == UIPanelType::None)
            throw std::logic_error(std::string("the panel ") + className + " names no panel type");
        if (m_Entries.count(type) != 0)
            throw std::logic_error(std::string("the panel type of ") + className + " is listed twice");
    }

    std::map<UIPanelType, Entry> m_Entries;
};
