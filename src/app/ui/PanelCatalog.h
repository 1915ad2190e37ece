#pragma once
// What stands behind each panel name: how to make its logic and where its layout is.
#include "app/ui/UIPanelType.h"

#include <QUrl>

#include <functional>
#include <map>

class UIPanelBase;

class PanelCatalog {
public:
    struct Entry {
        std::function<UIPanelBase*()> make;
        QUrl layout; ///< empty: no layout (unit tests)
    };

    template <typename T> void add(const QString& layout = {})
    {
        m_Entries[panelTypeFromName(T::staticMetaObject.className())] = {[] { return new T; },
                                                                         layout.isEmpty() ? QUrl() : QUrl(layout)};
    }
    const Entry* find(UIPanelType type) const
    {
        auto it = m_Entries.find(type);
        return it == m_Entries.end() ? nullptr : &it->second;
    }
    std::size_t size() const { return m_Entries.size(); }

private:
    std::map<UIPanelType, Entry> m_Entries;
};
