#include "engine/animation/Humanoid.h"

#include "engine/scene/SkinnedMeshRenderer.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace {

// ---- Names: only to break ties that the shape of the skeleton leaves ----

enum class Side { None, Left, Right };

/// Lower-case words that name the side, in the conventions and languages that rigs come in.
Side sideOfName(const QString& name)
{
    const QString s = name.section(QLatin1Char(':'), -1).toLower();
    static const QRegularExpression left(QStringLiteral(
        "left|links|gauche|izquierd|sinistr|esquerd|lewy|левый|左|ひだり|(^|[^a-z])(l|g|izq|sx)([^a-z]|$)"));
    static const QRegularExpression right(
        QStringLiteral("right|rechts|droit|derech|destr|direit|prawy|правый|右|みぎ|(^|[^a-z])(r|d|der|dx)([^a-z]|$)"));
    const bool l = s.contains(left), r = s.contains(right);
    return l == r ? Side::None : l ? Side::Left : Side::Right;
}

/// Whether a name holds a word for a role (a leg, an arm, the spine), in some common languages.
bool namesRole(const QString& name, Bone role)
{
    static const QRegularExpression leg(
        QStringLiteral("leg|thigh|cuisse|jambe|bein|pierna|muslo|gamba|coscia|脚|腿|もも"));
    static const QRegularExpression arm(
        QStringLiteral("arm|shoulder|clavicle|collar|bras|épaule|brazo|braccio|spalla|腕|肩|臂"));
    static const QRegularExpression spine(
        QStringLiteral("spine|chest|torso|colonne|dos|wirbel|columna|spina|背|脊|胸"));
    const QRegularExpression& words = role == Bone::LeftUpperLeg ? leg : role == Bone::LeftUpperArm ? arm : spine;
    return name.toLower().contains(words);
}

/// Whether a name marks the end of a chain, as exporters add one ("HeadTop_End", "Bip01 HeadNub").
bool namesEnd(const QString& name)
{
    static const QRegularExpression end(QStringLiteral("end|nub|top|tip|ende|fin$|末端"),
                                        QRegularExpression::CaseInsensitiveOption);
    return name.contains(end);
}

/// Whether a name marks a control, IK or helper node, which a rig without a skin carries among
/// its joints and which only its name tells from one: a word of it ("LeftFootIK", "foot_ctrl.L").
bool namesControl(const QString& name)
{
    static const QRegularExpression word(QStringLiteral("\\p{Lu}?\\p{Ll}+|\\p{Lu}+(?!\\p{Ll})|\\p{Lo}+"));
    static const QRegularExpression control(
        QStringLiteral("^(ctrl|ctl|control|controller|contrôle|ik|pole|target|cible|locator|helper|handle|goal)$"));
    for (const auto& m : word.globalMatch(name))
        if (m.captured().toLower().contains(control))
            return true;
    return false;
}

// ---- The skeleton: the joints that skins follow, with their rest positions ----

class Skeleton {
public:
    explicit Skeleton(const Node& root) : m_root(root)
    {
        const_cast<Node&>(root).visit([&](Node& n) { m_order.emplace(&n, int(m_order.size())); });
        std::unordered_set<const Node*> meshes, joints;
        for (auto* r : root.getInChildren<SkinnedMeshRenderer>(true)) {
            meshes.insert(&r->node());
            addWeightedJoints(*r, joints);
        }
        // With a skin, the bones are the joints that move some of it and whatever joins them;
        // without one (a motion on its own) every node that draws nothing, in the largest tree
        // (not the cameras and lights beside it), but for those named as controls. Mesh, control
        // and helper nodes that no skin follows, and the ends that files add to chains, are never
        // bones.
        m_skinned = !joints.empty();
        if (!m_skinned)
            addLargestTree(root, meshes);
        else
            for (const Node* j : joints)
                for (const Node* n = j; n && n != &root && !m_bones.count(n); n = n->parent())
                    m_bones.insert(n);
        for (const Node* b : m_bones)
            m_kids[parentBone(b)].push_back(const_cast<Node*>(b));
        for (auto& [parent, kids] : m_kids) // the order of the file, so that equal choices stay stable
            std::sort(kids.begin(), kids.end(), [&](Node* a, Node* b) { return order(a) < order(b); });
        // Nodes above the skin's topmost joint (armatures, groups) that only lead to it.
        if (!joints.empty())
            trimAbove(joints);
        float lo = INFINITY, hi = -INFINITY;
        for (const Node* b : m_bones)
            lo = std::min(lo, pos(b).y()), hi = std::max(hi, pos(b).y());
        m_height = m_bones.empty() ? 0 : hi - lo;
    }

    // The joints that move some vertex, each where the skin was bound to it.
    void addWeightedJoints(const SkinnedMeshRenderer& r, std::unordered_set<const Node*>& joints)
    {
        const MeshData* mesh = r.mesh().get();
        if (!mesh || !mesh->skinned())
            return;
        const QMatrix4x4 meshAt = restMatrix(&r.node());
        for (std::size_t v = 0; v < mesh->weights.size(); ++v)
            for (int k = 0; k < 4; ++k) {
                const std::size_t j = mesh->joints[v][std::size_t(k)];
                if (mesh->weights[v][k] <= 0 || j >= r.bones().size() || !r.bones()[j] ||
                    !joints.insert(r.bones()[j]).second)
                    continue;
                bool invertible = false;
                const QMatrix4x4 bound = meshAt * mesh->inverseBindMatrices[j].inverted(&invertible);
                if (invertible)
                    m_bound.emplace(r.bones()[j], bound);
            }
    }

    void addLargestTree(const Node& root, const std::unordered_set<const Node*>& meshes)
    {
        std::vector<const Node*> best;
        for (const auto& top : root.children()) {
            std::vector<const Node*> tree;
            addJoints(*top, meshes, tree);
            if (tree.size() > best.size())
                best = std::move(tree);
        }
        m_bones.insert(best.begin(), best.end());
    }
    // `n` and the nodes below it that draw nothing, but for controls and what hangs from them.
    static void addJoints(const Node& n, const std::unordered_set<const Node*>& meshes, std::vector<const Node*>& out)
    {
        if (namesControl(n.name()))
            return;
        if (!meshes.count(&n))
            out.push_back(&n);
        for (const auto& k : n.children())
            addJoints(*k, meshes, out);
    }

    const std::vector<Node*>& kids(const Node* n) const
    {
        static const std::vector<Node*> none;
        auto it = m_kids.find(n);
        return it == m_kids.end() ? none : it->second;
    }
    std::vector<Node*> all() const
    {
        std::vector<Node*> out;
        out.reserve(m_bones.size());
        for (const Node* b : m_bones)
            out.push_back(const_cast<Node*>(b));
        std::sort(out.begin(), out.end(), [&](Node* a, Node* b) { return order(a) < order(b); });
        return out;
    }
    float height() const { return m_height; }
    /// Whether the bones came from a skin, which leaves out the ends that files add to chains.
    bool skinned() const { return m_skinned; }
    /// The nearest bone above `n`, or null.
    const Node* parentBone(const Node* n) const
    {
        for (n = n->parent(); n; n = n->parent())
            if (m_bones.count(n))
                return n;
        return nullptr;
    }

    /// Rest position in the model's space: where the skin was bound to a joint, else where the
    /// node stands below its parent's rest.
    QVector3D pos(const Node* n) const { return restMatrix(n).column(3).toVector3D(); }

    /// The lowest height in the subtree of `n`, and the farthest that it reaches from `from`.
    float lowest(const Node* n) const
    {
        float y = pos(n).y();
        for (const Node* k : kids(n))
            y = std::min(y, lowest(k));
        return y;
    }
    float highest(const Node* n) const
    {
        float y = pos(n).y();
        for (const Node* k : kids(n))
            y = std::max(y, highest(k));
        return y;
    }
    float reach(const Node* n, QVector3D from) const
    {
        float r = (pos(n) - from).length();
        for (const Node* k : kids(n))
            r = std::max(r, reach(k, from));
        return r;
    }
    /// The point of the subtree of `n` farthest from `from`.
    QVector3D farthest(const Node* n, QVector3D from) const
    {
        QVector3D best = pos(n);
        for (const Node* k : kids(n)) {
            const QVector3D p = farthest(k, from);
            if ((p - from).lengthSquared() > (best - from).lengthSquared())
                best = p;
        }
        return best;
    }

private:
    int order(const Node* n) const { return m_order.at(n); }
    QMatrix4x4 restMatrix(const Node* n) const
    {
        if (!n || n == &m_root)
            return {};
        if (auto it = m_rest.find(n); it != m_rest.end())
            return it->second;
        auto bound = m_bound.find(n);
        const QMatrix4x4 m = bound != m_bound.end() ? bound->second : restMatrix(n->parent()) * n->local().matrix();
        return m_rest[n] = m;
    }

    // Groups above the skeleton that lead to it alone (an armature) are no bones; the joint where
    // it branches is.
    void trimAbove(const std::unordered_set<const Node*>& joints)
    {
        for (;;) {
            const auto& tops = kids(nullptr);
            if (tops.size() != 1 || joints.count(tops.front()) || kids(tops.front()).size() != 1)
                return;
            const Node* top = tops.front();
            m_bones.erase(top);
            std::vector<Node*> below = kids(top);
            m_kids.erase(top);
            m_kids[nullptr] = std::move(below);
        }
    }

    const Node& m_root;
    std::unordered_set<const Node*> m_bones;
    std::unordered_map<const Node*, std::vector<Node*>> m_kids; ///< by parent bone; null: the top
    std::unordered_map<const Node*, QMatrix4x4> m_bound;        ///< where the skin was bound to each joint
    mutable std::unordered_map<const Node*, QMatrix4x4> m_rest;
    std::unordered_map<const Node*, int> m_order; ///< place in the file
    float m_height = 0;
    bool m_skinned = false;
};

// ---- Structure ----

/// Two chains that hang from one joint and mirror each other about the vertical through it.
struct Pair {
    Node* root = nullptr;
    Node* a = nullptr; ///< first joint of each chain
    Node* b = nullptr;
    float score = 0;
};

/// `smallest` is the least reach, as a share of the skeleton's height, that counts as a limb.
bool mirrored(const Skeleton& s, const Node* root, const Node* a, const Node* b, float smallest = 0.05f)
{
    const QVector3D o = s.pos(root);
    const float ra = s.reach(a, o), rb = s.reach(b, o);
    const float r = std::max(ra, rb);
    if (r <= 1e-6f || r < smallest * s.height() || std::abs(ra - rb) > 0.15f * r)
        return false;
    const QVector3D ea = s.farthest(a, o) - o, eb = s.farthest(b, o) - o;
    auto flat = [](QVector3D v) { return QVector2D(v.x(), v.z()); };
    return std::abs(ea.y() - eb.y()) <= 0.15f * r && std::abs(flat(ea).length() - flat(eb).length()) <= 0.15f * r &&
           (flat(ea) - flat(eb)).length() >= 0.08f * r;
}

/// The mirrored pairs among the chains below `root`, scored by `score`; the best first, names
/// of `role` deciding between scores within a few percent.
template <typename Score>
std::optional<Pair> bestPair(const Skeleton& s, const std::vector<Node*>& roots, Bone role, Score score)
{
    std::vector<Pair> pairs;
    for (Node* root : roots) {
        const auto& kids = s.kids(root);
        for (std::size_t i = 0; i < kids.size(); ++i)
            for (std::size_t j = i + 1; j < kids.size(); ++j)
                if (mirrored(s, root, kids[i], kids[j]))
                    pairs.push_back({root, kids[i], kids[j], score(root, kids[i], kids[j])});
    }
    if (pairs.empty())
        return std::nullopt;
    const float top =
        std::max_element(pairs.begin(), pairs.end(), [](auto& x, auto& y) { return x.score < y.score; })->score;
    std::optional<Pair> best;
    for (const Pair& p : pairs) {
        if (p.score < top * 0.97f)
            continue;
        const bool named = namesRole(p.a->name(), role) && namesRole(p.b->name(), role);
        if (!best || (named && !(namesRole(best->a->name(), role) && namesRole(best->b->name(), role))))
            best = p;
    }
    return best;
}

/// Down a limb from its first joint: through single children and past side twigs (twist and
/// helper joints, much shorter than the way on) to where it ends or splits into like branches
/// (fingers).
std::vector<Node*> limb(const Skeleton& s, Node* first, bool& splits)
{
    std::vector<Node*> chain{first};
    splits = false;
    for (Node* n = first;;) {
        const auto& kids = s.kids(n);
        if (kids.empty())
            return chain;
        Node* on = kids.front();
        if (kids.size() > 1) {
            std::vector<std::pair<float, Node*>> reach;
            reach.reserve(kids.size());
            for (Node* k : kids)
                reach.emplace_back(s.reach(k, s.pos(n)), k);
            std::sort(reach.begin(), reach.end(), [](auto& x, auto& y) { return x.first > y.first; });
            if (reach[0].first < 2 * reach[1].first) {
                splits = true;
                return chain;
            }
            on = reach[0].second;
        }
        chain.push_back(on);
        n = on;
    }
}

struct Limb {
    Node *base = nullptr, *upper = nullptr, *lower = nullptr, *end = nullptr, *after = nullptr;
    std::size_t upperAt = 0; ///< how many joints of the limb lie above its upper bone
};

/// Whether the joints of `chain` from `a` to `b` lie in a row along one segment, which a rig that
/// splits a bone into two or more joints has.
bool inARow(const Skeleton& s, const std::vector<Node*>& chain, std::size_t a, std::size_t b)
{
    const QVector3D way = (s.pos(chain[b]) - s.pos(chain[a])).normalized();
    for (std::size_t i = a; i < b; ++i)
        if (QVector3D::dotProduct((s.pos(chain[i + 1]) - s.pos(chain[i])).normalized(), way) < 0.995f)
            return false;
    return true;
}

float lengthAlong(const Skeleton& s, const std::vector<Node*>& chain, std::size_t a, std::size_t b)
{
    float sum = 0;
    for (std::size_t i = a; i < b; ++i)
        sum += (s.pos(chain[i + 1]) - s.pos(chain[i])).length();
    return sum;
}

/// How many joints each of the upper and lower segments ending at `end` holds: the most for
/// which both lie in a row and are of like lengths, else one each.
std::size_t jointsPerSegment(const Skeleton& s, const std::vector<Node*>& chain, std::size_t end)
{
    std::size_t best = 1;
    for (std::size_t k = 2; 2 * k <= end; ++k) {
        const std::size_t upper = end - 2 * k, lower = end - k;
        const float a = lengthAlong(s, chain, upper, lower), b = lengthAlong(s, chain, lower, end);
        if (inARow(s, chain, upper, lower) && inARow(s, chain, lower, end) && std::min(a, b) >= 0.6f * std::max(a, b))
            best = k;
    }
    return best;
}

/// The end joint of a limb: where it splits (a hand into fingers) when `endAtSplit`; else the
/// joint after the two longest segments in a row, carried on while the way on goes straight on
/// (the second joint of a shin split in two, not the toes).
std::size_t endOf(const Skeleton& s, const std::vector<Node*>& chain, bool endAtSplit, bool splits)
{
    if (endAtSplit && splits)
        return chain.size() - 1;
    std::size_t at = 0;
    float best = -1;
    for (std::size_t i = 0; i + 2 < chain.size(); ++i) {
        const float run = lengthAlong(s, chain, i, i + 2);
        if (run > best * 1.001f)
            best = run, at = i;
    }
    std::size_t end = at + 2;
    while (!endAtSplit && end + 1 < chain.size() && inARow(s, chain, end - 1, end + 1))
        ++end;
    return end;
}

/// The end joint first, then the upper and lower bones before it, each on the first joint of its
/// segment, so that joints in a row within a segment merge into it.
std::optional<Limb> limbRoles(const Skeleton& s, Node* first, bool endAtSplit)
{
    bool splits = false;
    const std::vector<Node*> chain = limb(s, first, splits);
    if (chain.size() < 3)
        return std::nullopt;
    const std::size_t end = endOf(s, chain, endAtSplit, splits);
    const std::size_t k = jointsPerSegment(s, chain, end), at = end - 2 * k;
    return Limb{at > 0 ? chain[at - 1] : nullptr,
                chain[at],
                chain[at + k],
                chain[end],
                end + 1 < chain.size() ? chain[end + 1] : nullptr,
                at};
}

/// From the hips up through the joint that goes highest, past the joints where pairs branch off
/// (arms), to the head: the last joint above which only a mirrored pair (eyes, ears) or nothing
/// goes up.
std::vector<Node*> spineUp(const Skeleton& s, Node* hips, const std::unordered_set<const Node*>& legs)
{
    std::vector<Node*> chain{hips};
    const float step = 0.01f * s.height();
    for (Node* n = hips;;) {
        std::vector<Node*> up;
        for (Node* k : s.kids(n))
            if (!legs.count(k) && s.highest(k) > s.pos(n).y() + step)
                up.push_back(k);
        if (up.empty())
            return chain;
        // Drop the mirrored pairs; what is left and goes highest is the way on.
        std::vector<Node*> on;
        for (Node* k : up) {
            bool paired = false;
            for (Node* other : up)
                paired = paired || (other != k && mirrored(s, n, k, other, 0));
            if (!paired)
                on.push_back(k);
        }
        if (on.empty())
            return chain;
        Node* next = on.front();
        for (Node* k : on) {
            const float dk = s.highest(k), dn = s.highest(next);
            if (dk > dn * 1.03f + step || (std::abs(dk - dn) <= dn * 0.03f + step &&
                                           namesRole(k->name(), Bone::Spine) && !namesRole(next->name(), Bone::Spine)))
                next = k;
        }
        chain.push_back(next);
        n = next;
    }
}

Node*& at(HumanoidMap& m, Bone b)
{
    return m[std::size_t(b)];
}

[[noreturn]] void missing(Bone b)
{
    throw std::runtime_error(std::string("no humanoid bone found for ") + boneName(b));
}

/// The roles along one limb of one side; Bone::Count where the limb has no such role.
struct LimbBones {
    Bone base, upper, lower, end, after;
};
constexpr LimbBones LeftLeg{Bone::Count, Bone::LeftUpperLeg, Bone::LeftLowerLeg, Bone::LeftFoot, Bone::LeftToes};
constexpr LimbBones RightLeg{Bone::Count, Bone::RightUpperLeg, Bone::RightLowerLeg, Bone::RightFoot, Bone::RightToes};
constexpr LimbBones LeftArm{Bone::LeftShoulder, Bone::LeftUpperArm, Bone::LeftLowerArm, Bone::LeftHand, Bone::Count};
constexpr LimbBones RightArm{Bone::RightShoulder, Bone::RightUpperArm, Bone::RightLowerArm, Bone::RightHand,
                             Bone::Count};

/// Which way the figure faces, from the limbs that hang from `root`: the way their toes point
/// from their ankles; else their names' sides settle it; else forward is +Z, as models are made.
QVector3D facing(const Skeleton& s, const Node* root, std::initializer_list<const Limb*> limbs)
{
    QVector3D toes;
    for (const Limb* l : limbs)
        if (l->after)
            toes += s.pos(l->after) - s.pos(l->end);
    toes.setY(0);
    if (toes.length() > 0.02f * s.height())
        return toes.normalized();
    // Each named limb tells where the figure's left lies; they must all be named and agree.
    QVector3D left;
    for (const Limb* l : limbs) {
        QVector3D across = s.pos(l->upper) - s.pos(root);
        across.setY(0);
        const Side side = sideOfName(l->upper->name());
        const QVector3D way = side == Side::Left ? across : -across;
        if (side == Side::None || across.length() <= 0 || QVector3D::dotProduct(way, left) < 0)
            return {0, 0, 1};
        left += way.normalized();
    }
    if (left.length() <= 0)
        return {0, 0, 1};
    // X to the figure's left means forward is left turned a quarter about Y.
    left.normalize();
    return QVector3D(-left.z(), 0, left.x()).normalized();
}

QVector3D leftOf(QVector3D forward)
{
    return QVector3D::crossProduct(QVector3D(0, 1, 0), forward);
}

bool onTheLeft(const Skeleton& s, const Node* root, const Node* n, QVector3D left)
{
    return QVector3D::dotProduct(s.pos(n) - s.pos(root), left) >= 0;
}

void assignLimb(HumanoidMap& m, const Limb& l, const LimbBones& roles)
{
    if (roles.base != Bone::Count)
        at(m, roles.base) = l.base;
    at(m, roles.upper) = l.upper;
    at(m, roles.lower) = l.lower;
    at(m, roles.end) = l.end;
    if (roles.after != Bone::Count)
        at(m, roles.after) = l.after;
}

/// The role that a limb lacks when only its first `have` joints are there, `whole` being its
/// mirror; without one, the joints are taken to start at the upper bone.
Bone firstLacking(const LimbBones& roles, std::size_t have, const Limb* whole)
{
    const std::size_t upperAt = whole ? whole->upperAt : 0;
    if (have <= upperAt)
        return roles.upper;
    return have == upperAt + 1 ? roles.lower : roles.end;
}

std::size_t jointsOf(const Skeleton& s, Node* first)
{
    bool splits = false;
    return first ? limb(s, first, splits).size() : 0;
}

/// What a pair of limbs hanging from `root` lacks when only `whole` of them is whole and `other`
/// (or nothing) hangs opposite it: the first role, in the roles' order, that has no joint.
[[noreturn]] void lacking(const Skeleton& s, const Node* root, const Limb& whole, Node* other, QVector3D left,
                          const LimbBones& leftRoles, const LimbBones& rightRoles)
{
    const bool wholeLeft = onTheLeft(s, root, whole.end, left);
    missing(firstLacking(wholeLeft ? rightRoles : leftRoles, jointsOf(s, other), &whole));
}

/// The same for a mirrored pair, `a` and `b` the limbs of its chains where they are whole.
[[noreturn]] void lackingOfPair(const Skeleton& s, const Pair& pair, const std::optional<Limb>& a,
                                const std::optional<Limb>& b, std::optional<QVector3D> left, const LimbBones& leftRoles,
                                const LimbBones& rightRoles)
{
    if (a || b) {
        const Limb& whole = a ? *a : *b;
        lacking(s, pair.root, whole, a ? pair.b : pair.a, left ? *left : leftOf(facing(s, pair.root, {&whole})),
                leftRoles, rightRoles);
    }
    // Neither is whole: the one on the left names its role.
    const QVector3D way = left ? *left : leftOf(facing(s, pair.root, {}));
    missing(firstLacking(leftRoles, jointsOf(s, onTheLeft(s, pair.root, pair.a, way) ? pair.a : pair.b), nullptr));
}

/// The chain below `root` that hangs most nearly opposite `limb`, when one does.
Node* opposite(const Skeleton& s, const Node* root, const Node* limb, const std::unordered_set<const Node*>& skip)
{
    auto across = [&](const Node* n) {
        QVector3D v = s.pos(n) - s.pos(root);
        v.setY(0);
        return v.normalized();
    };
    Node* best = nullptr;
    float most = -0.5f; // at least 120 degrees apart about the vertical
    for (Node* k : s.kids(root))
        if (k != limb && !skip.count(k))
            if (const float c = QVector3D::dotProduct(across(k), across(limb)); c < most)
                most = c, best = k;
    return best;
}

/// The chain from one of `roots` that scores highest, above `least`, leaving out those in `skip`.
template <typename Score>
std::optional<std::pair<Node*, Node*>> bestSingle(const Skeleton& s, const std::vector<Node*>& roots,
                                                  const std::unordered_set<const Node*>& skip, float least, Score score)
{
    std::optional<std::pair<Node*, Node*>> best;
    float top = least;
    for (Node* root : roots)
        for (Node* k : s.kids(root))
            if (!skip.count(k))
                if (const float v = score(root, k); v > top)
                    top = v, best = {{root, k}};
    return best;
}

/// Spine, chest and upper chest between the hips and the neck (or the head).
void mapSpine(HumanoidMap& m, const std::vector<Node*>& chain, const Node* armsRoot)
{
    // The joint below the head is the neck when it lies above where the arms hang.
    std::size_t top = chain.size() - 1;
    at(m, Bone::Head) = chain[top];
    const std::size_t arms = std::size_t(std::find(chain.begin(), chain.end(), armsRoot) - chain.begin());
    const std::size_t neck = top - 1;
    if (neck > arms) {
        at(m, Bone::Neck) = chain[neck];
        top = neck;
    }
    std::vector<Node*> between(chain.begin() + 1, chain.begin() + std::ptrdiff_t(top));
    if (between.empty())
        return;
    at(m, Bone::Spine) = between.front();
    if (between.size() >= 2)
        at(m, Bone::Chest) = between.size() >= 3 ? between[between.size() - 2] : between.back();
    if (between.size() >= 3)
        at(m, Bone::UpperChest) = between.back();
}

} // namespace

const char* boneName(Bone b)
{
    static const char* names[] = {"Hips",          "Spine",         "Chest",         "UpperChest",    "Neck",
                                  "Head",          "LeftShoulder",  "LeftUpperArm",  "LeftLowerArm",  "LeftHand",
                                  "RightShoulder", "RightUpperArm", "RightLowerArm", "RightHand",     "LeftUpperLeg",
                                  "LeftLowerLeg",  "LeftFoot",      "LeftToes",      "RightUpperLeg", "RightLowerLeg",
                                  "RightFoot",     "RightToes"};
    return names[int(b)];
}

HumanoidMap mapHumanoid(const Node& root)
{
    const Skeleton s(root);
    const std::vector<Node*> bones = s.all();

    // The legs: the two mirrored chains that reach farthest down from where they hang.
    auto down = [&](Node* r, Node* k) { return s.pos(r).y() - s.lowest(k); };
    const auto legs = bestPair(s, bones, Bone::LeftUpperLeg,
                               [&](Node* r, Node* a, Node* b) { return std::min(down(r, a), down(r, b)); });
    // A leg that reaches much farther down than any mirrored pair has lost its mirror (a pair of
    // arms then hangs lowest); the other side's leg is what is missing.
    const auto one = bestSingle(s, bones, {}, 0.1f * s.height(),
                                [&](Node* r, Node* k) { return s.highest(k) > s.pos(r).y() ? 0.f : down(r, k); });
    const bool lone = one && (!legs || (one->second != legs->a && one->second != legs->b &&
                                        down(one->first, one->second) > 1.5f * legs->score));
    if (lone) {
        const auto whole = limbRoles(s, one->second, false);
        if (!whole)
            missing(Bone::Hips);
        lacking(s, one->first, *whole, opposite(s, one->first, one->second, {}),
                leftOf(facing(s, one->first, {&*whole})), LeftLeg, RightLeg);
    }
    if (!legs || legs->score <= 0.1f * s.height())
        missing(Bone::Hips);
    const std::unordered_set<const Node*> legWay{legs->a, legs->b, legs->root};
    // The hips join the legs and the spine: where the legs hang, or the first joint above it
    // from which something goes up.
    Node* hips = legs->root;
    std::vector<Node*> spine = spineUp(s, hips, legWay);
    while (spine.size() < 2 && s.parentBone(hips)) {
        hips = const_cast<Node*>(s.parentBone(hips));
        spine = spineUp(s, hips, legWay);
    }
    // Without a skin, the marker that some files put at the end of a chain is a node too: a leaf
    // above the head, which only its name tells from a head without one.
    if (!s.skinned() && spine.size() > 2 && s.kids(spine.back()).empty() && namesEnd(spine.back()->name()))
        spine.pop_back();
    if (spine.size() < 2)
        missing(Bone::Head);

    const auto legA = limbRoles(s, legs->a, false);
    const auto legB = limbRoles(s, legs->b, false);
    if (!legA || !legB)
        lackingOfPair(s, *legs, legA, legB, std::nullopt, LeftLeg, RightLeg);
    // Sides from where the limbs lie across the way the figure faces.
    const QVector3D left = leftOf(facing(s, legs->root, {&*legA, &*legB}));

    // The arms: the mirrored pair that reaches farthest from a joint of the spine above the hips.
    const std::vector<Node*> torso(spine.begin() + 1, spine.end() - 1);
    auto reach = [&](Node* r, Node* k) { return s.reach(k, s.pos(r)); };
    const auto arms = bestPair(s, torso, Bone::LeftUpperArm,
                               [&](Node* r, Node* a, Node* b) { return std::min(reach(r, a), reach(r, b)); });
    if (!arms) {
        // One arm without its mirror, off the spine.
        const std::unordered_set<const Node*> spineWay(spine.begin(), spine.end());
        const auto one = bestSingle(s, torso, spineWay, 0.05f * s.height(), reach);
        const auto whole = one ? limbRoles(s, one->second, true) : std::nullopt;
        if (!whole)
            missing(Bone::LeftUpperArm);
        lacking(s, one->first, *whole, opposite(s, one->first, one->second, spineWay), left, LeftArm, RightArm);
    }
    const auto armA = limbRoles(s, arms->a, true);
    const auto armB = limbRoles(s, arms->b, true);
    if (!armA || !armB)
        lackingOfPair(s, *arms, armA, armB, left, LeftArm, RightArm);

    auto leftFirst = [&](const Limb& a, const Limb& b) {
        return QVector3D::dotProduct(s.pos(a.end) - s.pos(b.end), left) >= 0;
    };
    const bool legsLeft = leftFirst(*legA, *legB), armsLeft = leftFirst(*armA, *armB);

    HumanoidMap m{};
    at(m, Bone::Hips) = hips;
    mapSpine(m, spine, arms->root);
    assignLimb(m, legsLeft ? *legA : *legB, LeftLeg);
    assignLimb(m, legsLeft ? *legB : *legA, RightLeg);
    assignLimb(m, armsLeft ? *armA : *armB, LeftArm);
    assignLimb(m, armsLeft ? *armB : *armA, RightArm);
    return m;
}

} // namespace engine
