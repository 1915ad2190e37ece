#pragma once
// A queue of text lines from worker threads to the main thread. Any thread may push; the main
// loop takes lines one at a time.
#include <QString>

#include <deque>
#include <mutex>
#include <optional>

namespace engine::media {

class LineQueue {
public:
    void push(QString line)
    {
        std::lock_guard lock(m_Mutex);
        m_Lines.push_back(std::move(line));
    }
    std::optional<QString> pop()
    {
        std::lock_guard lock(m_Mutex);
        if (m_Lines.empty())
            return std::nullopt;
        QString line = std::move(m_Lines.front());
        m_Lines.pop_front();
        return line;
    }
    bool empty() const
    {
        std::lock_guard lock(m_Mutex);
        return m_Lines.empty();
    }

private:
    mutable std::mutex m_Mutex;
    std::deque<QString> m_Lines;
};

} // namespace engine::media
