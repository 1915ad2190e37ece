#pragma once
// A map that keeps insertion order: JSON objects of the back end are read and written in the
// order they travel in, and some bodies join the keys in that order.
#include <QString>

#include <utility>
#include <vector>

template <typename V> class OrderedMap {
public:
    using Entry = std::pair<QString, V>;

    /// Sets the value of `key`, keeping its place when it is already there.
    void insert_or_assign(const QString& key, V value)
    {
        if (V* v = find(key))
            *v = std::move(value);
        else
            m_Entries.emplace_back(key, std::move(value));
    }
    V* find(const QString& key)
    {
        for (auto& e : m_Entries)
            if (e.first == key)
                return &e.second;
        return nullptr;
    }
    const V* find(const QString& key) const { return const_cast<OrderedMap*>(this)->find(key); }
    bool contains(const QString& key) const { return find(key) != nullptr; }
    bool erase(const QString& key)
    {
        return std::erase_if(m_Entries, [&](const Entry& e) { return e.first == key; }) > 0;
    }
    void clear() { m_Entries.clear(); }
    std::size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> m_Entries;
};
