#pragma once
// Cells of the order pages are kept for reuse instead of destroyed: a cell may still be waiting
// for a picture, which then arrives into a cell that ignores it rather than into freed memory.
#include <QObject>

#include <deque>
#include <memory>
#include <vector>

template <typename Cell> class CellPool {
public:
    /// A pooled cell, or a new one owned by `parent`'s page.
    std::unique_ptr<Cell> take(QObject* parent)
    {
        if (m_Pool.empty())
            return std::make_unique<Cell>(parent);
        auto cell = std::move(m_Pool.front());
        m_Pool.pop_front();
        return cell;
    }
    /// Takes back every cell of `cells`, each cleared by `clear`, and empties the list.
    template <typename Clear> void giveBack(std::vector<std::unique_ptr<Cell>>& cells, Clear clear)
    {
        for (auto& cell : cells) {
            clear(*cell);
            m_Pool.push_back(std::move(cell));
        }
        cells.clear();
    }
    std::size_t size() const { return m_Pool.size(); }

private:
    std::deque<std::unique_ptr<Cell>> m_Pool;
};
