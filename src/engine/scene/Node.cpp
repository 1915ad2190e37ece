/*
 * Keeps the scene tree: each node owns its children and components, and points back at its parent
 * without owning it. World transforms are worked out on each call by walking up the parents, with
 * nothing cached, so a moved node shows at once in all below it. Copying a tree takes two passes,
 * one to build the nodes and one to re-point references.
 */
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

Node::Node(QString name) : m_name(std::move(name)) {}
Node::~Node() = default;

bool Node::activeInHierarchy() const
{
    for (const Node* n = this; n; n = n->m_parent)
        if (!n->m_active)
            return false;
    return true;
}

QMatrix4x4 Node::worldMatrix() const
{
    return m_parent ? m_parent->worldMatrix() * m_local.matrix() : m_local.matrix();
}

QVector3D Node::worldPosition() const
{
    return worldMatrix().column(3).toVector3D();
}

QQuaternion Node::worldRotation() const
{
    return m_parent ? m_parent->worldRotation() * m_local.rotation : m_local.rotation;
}

void Node::setWorldPosition(QVector3D p)
{
    // Takes the world point into the parent's space: under a parent moved by (1, 0, 0) alone,
    // world (3, 0, 0) is stored as (2, 0, 0).
    m_local.translation = m_parent ? m_parent->worldMatrix().inverted().map(p) : p;
}

void Node::setWorldRotation(QQuaternion r)
{
    // World is parent times local, so the parent's inverse has to stand on the left.
    m_local.rotation = m_parent ? m_parent->worldRotation().inverted() * r : r;
}

Node& Node::addChild(std::unique_ptr<Node> child)
{
    child->m_parent = this;
    m_children.push_back(std::move(child));
    return *m_children.back();
}

void Node::setParent(Node& parent)
{
    if (m_parent == &parent)
        return;
    parent.addChild(detach());
}

std::unique_ptr<Node> Node::detach()
{
    if (!m_parent)
        return nullptr;
    auto& siblings = m_parent->m_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Ownership leaves the slot before the erase, which would otherwise destroy this very node.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    m_parent = nullptr;
    return self;
}

Node* Node::find(QStringView path) const
{
    const Node* n = this;
    // Empty parts are skipped, so "A//B" finds what "A/B" does. Only the first child of a name is
    // followed, without going back to try a namesake.
    for (QStringView part : path.tokenize(u'/', Qt::SkipEmptyParts)) {
        auto it = std::find_if(n->m_children.begin(), n->m_children.end(),
                               [part](const auto& c) { return c->m_name == part; });
        if (it == n->m_children.end())
            return nullptr;
        n = it->get();
    }
    return const_cast<Node*>(n);
}

Node* Node::findDeep(QStringView name) const
{
    for (const auto& c : m_children) {
        if (c->m_name == name)
            return c.get();
        if (Node* n = c->findDeep(name))
            return n;
    }
    return nullptr;
}

QString Node::pathFrom(const Node& ancestor) const
{
    QStringList parts;
    // If ancestor is not above this node, the walk ends at the root and the path includes the
    // root's name.
    for (const Node* n = this; n && n != &ancestor; n = n->m_parent)
        parts.prepend(n->m_name);
    return parts.join(QLatin1Char('/'));
}

// Parents come before their children. f may add children to the node it is given, but must not
// detach that node, as the parent's loop is still running over its list.
void Node::visit(const std::function<void(Node&)>& f)
{
    f(*this);
    for (auto& c : m_children)
        c->visit(f);
}

void Node::attach(std::unique_ptr<Component> c)
{
    c->m_node = this;
    m_components.push_back(std::move(c));
}

std::unique_ptr<Node> Node::clone() const
{
    // Remapping waits for the whole copy, because a mesh may refer to a bone in a branch that is
    // copied after it.
    NodeMap map;
    auto copy = cloneInto(map);
    copy->remapAll(map);
    return copy;
}

std::unique_ptr<Node> Node::cloneInto(NodeMap& map) const
{
    auto copy = std::make_unique<Node>(m_name);
    copy->m_active = m_active;
    copy->m_local = m_local;
    map[this] = copy.get();
    // A component copied whole still points at its old node until attach sets the new one.
    for (const auto& c : m_components)
        copy->attach(c->cloneFor(*copy));
    for (const auto& child : m_children)
        copy->addChild(child->cloneInto(map));
    return copy;
}

void Node::remapAll(const NodeMap& map)
{
    for (auto& c : m_components)
        c->remap(map);
    for (auto& child : m_children)
        child->remapAll(map);
}

} // namespace engine
