#pragma once
// A scene node: a name, an active flag, a local transform, owned children and components. Paths
// name descendants by their names joined with '/'. A deep copy copies the components too and
// re-points references between nodes of the copied tree (bones of skinned meshes) at the copies.
#include "engine/import/ModelData.h"

#include <QString>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;
using NodeMap = std::unordered_map<const Node*, Node*>;

class Component {
public:
    virtual ~Component() = default;
    Node& node() const { return *m_node; }
    /// A copy of this component for `owner`, a node of a copied tree.
    virtual std::unique_ptr<Component> cloneFor(Node& owner) const = 0;
    /// After a deep copy: points references at nodes of the old tree at their copies.
    virtual void remap(const NodeMap&) {}

private:
    friend class Node;
    Node* m_node = nullptr;
};

class Node {
public:
    explicit Node(QString name = {});
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const QString& name() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }

    bool activeSelf() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    /// Active itself and all its ancestors.
    bool activeInHierarchy() const;

    const Transform& local() const { return m_local; }
    void setLocal(const Transform& t) { m_local = t; }
    void setLocalPosition(QVector3D p) { m_local.translation = p; }
    void setLocalRotation(QQuaternion r) { m_local.rotation = r; }
    void setLocalScale(QVector3D s) { m_local.scale = s; }
    QMatrix4x4 worldMatrix() const;
    QVector3D worldPosition() const;
    QQuaternion worldRotation() const;
    void setWorldPosition(QVector3D p);
    void setWorldRotation(QQuaternion r);

    Node* parent() const { return m_parent; }
    const std::vector<std::unique_ptr<Node>>& children() const { return m_children; }
    Node& addChild(std::unique_ptr<Node> child);
    Node& addChild(QString name) { return addChild(std::make_unique<Node>(std::move(name))); }
    /// Moves this node under `parent`, keeping its local transform.
    void setParent(Node& parent);
    /// Detaches this node from its parent and hands over its ownership.
    std::unique_ptr<Node> detach();

    /// The descendant at `path` ("RootNode/Hips/Spine"), or nullptr. An empty path is this node.
    Node* find(QStringView path) const;
    /// The first descendant of that name, depth first, or nullptr.
    Node* findDeep(QStringView name) const;
    /// The path from `ancestor` (exclusive) down to this node.
    QString pathFrom(const Node& ancestor) const;
    void visit(const std::function<void(Node&)>& f);

    template <typename T, typename... Args> T& add(Args&&... args)
    {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <typename T> T* get() const
    {
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        return nullptr;
    }
    /// Components of that type on this node and below, depth first.
    template <typename T> std::vector<T*> getInChildren(bool includeInactive) const
    {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }

    std::unique_ptr<Node> clone() const;

private:
    void attach(std::unique_ptr<Component> c);
    std::unique_ptr<Node> cloneInto(NodeMap& map) const;
    void remapAll(const NodeMap& map);
    template <typename T> void collect(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !m_active)
            return;
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        for (const auto& child : m_children)
            child->collect<T>(out, includeInactive);
    }

    QString m_name;
    bool m_active = true;
    Transform m_local;
    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

} // namespace engine
