#include "engine/animation/Humanoid.h"

#include <QRegularExpression>

#include <optional>
#include <stdexcept>

namespace engine {
namespace {

enum class Side { None, Left, Right };

struct Parsed {
    Side side = Side::None;
    QString core; ///< lower-case letters only, tool prefixes and the side removed
};

Parsed parse(const QString& name)
{
    Parsed p;
    QString s = name.section(QLatin1Char(':'), -1).toLower();
    static const QRegularExpression prefixes(
        QStringLiteral("^(mixamorig|bip0*1|bip|def-|def_|character1_|armature_|jnt_|bn_)"));
    s.remove(prefixes);
    if (s.contains(QLatin1String("left")))
        p.side = Side::Left, s.remove(QLatin1String("left"));
    else if (s.contains(QLatin1String("right")))
        p.side = Side::Right, s.remove(QLatin1String("right"));
    else {
        // A lone l or r between separators or at an end: "upper_arm.L", "L_Thigh", "bip01 l calf".
        static const QRegularExpression lone(QStringLiteral("(^|[^a-z0-9])([lr])([^a-z0-9]|$)"));
        if (auto m = lone.match(s); m.hasMatch()) {
            p.side = m.captured(2) == QLatin1String("l") ? Side::Left : Side::Right;
            s.remove(m.capturedStart(2), 1);
        }
    }
    static const QRegularExpression nonLetters(QStringLiteral("[^a-z]"));
    p.core = s.remove(nonLetters);
    return p;
}

bool excluded(const QString& core)
{
    static const QRegularExpression skip(
        QStringLiteral("thumb|index|middle|ring|pinky|little|finger|twist|end$|nub$|tip$|ctrl|ik$|roll|target|top"));
    return core.contains(skip);
}

struct Rule {
    Bone left, right; ///< the same for unsided roles
    bool sided;
    std::vector<QString> exact, contains; ///< in order of preference
};

const std::vector<Rule>& rules()
{
    static const std::vector<Rule> r = {
        {Bone::Hips, Bone::Hips, false, {"hips", "hip", "pelvis", "hipcenter"}, {}},
        {Bone::Neck, Bone::Neck, false, {"neck"}, {}},
        {Bone::Head, Bone::Head, false, {"head"}, {}},
        {Bone::LeftShoulder, Bone::RightShoulder, true, {}, {"clavicle", "collar", "shoulder"}},
        {Bone::LeftUpperArm, Bone::RightUpperArm, true, {"arm", "uparm"}, {"upperarm"}},
        {Bone::LeftLowerArm, Bone::RightLowerArm, true, {"elbow"}, {"forearm", "lowerarm"}},
        {Bone::LeftHand, Bone::RightHand, true, {"wrist", "hand"}, {}},
        {Bone::LeftUpperLeg, Bone::RightUpperLeg, true, {"upleg", "hip"}, {"upperleg", "thigh"}},
        {Bone::LeftLowerLeg, Bone::RightLowerLeg, true, {"leg", "knee"}, {"lowerleg", "calf", "shin"}},
        {Bone::LeftFoot, Bone::RightFoot, true, {"ankle", "foot"}, {}},
        {Bone::LeftToes, Bone::RightToes, true, {}, {"toe", "ball"}},
    };
    return r;
}

int depth(const Node* n)
{
    int d = 0;
    for (; n->parent(); n = n->parent())
        ++d;
    return d;
}

bool isAncestor(const Node* a, const Node* n)
{
    for (n = n ? n->parent() : nullptr; n; n = n->parent())
        if (n == a)
            return true;
    return false;
}

// The first preference that some bone meets wins; among those bones the one nearest the root.
Node* pick(const std::vector<std::pair<Node*, Parsed>>& bones, const Rule& rule, Side side)
{
    auto matches = [&](const Parsed& p, const QString& word, bool exact) {
        return p.side == side && (exact ? p.core == word : p.core.contains(word));
    };
    for (bool exact : {true, false})
        for (const QString& word : exact ? rule.exact : rule.contains) {
            Node* best = nullptr;
            for (const auto& [node, parsed] : bones)
                if (matches(parsed, word, exact) && (!best || depth(node) < depth(best)))
                    best = node;
            if (best)
                return best;
        }
    return nullptr;
}

Node*& at(HumanoidMap& m, Bone b)
{
    return m[std::size_t(b)];
}

// Tools disagree on what "shoulder", "hip" and "foot" mean; the tree settles it.
void settleByShape(HumanoidMap& m)
{
    // A limb's upper bone is whatever its lower bone hangs from ("ShoulderLeft" above "ElbowLeft").
    for (auto [shoulder, upper, lower] : {std::tuple{Bone::LeftShoulder, Bone::LeftUpperArm, Bone::LeftLowerArm},
                                          std::tuple{Bone::RightShoulder, Bone::RightUpperArm, Bone::RightLowerArm},
                                          std::tuple{Bone::Count, Bone::LeftUpperLeg, Bone::LeftLowerLeg},
                                          std::tuple{Bone::Count, Bone::RightUpperLeg, Bone::RightLowerLeg}}) {
        if (at(m, upper) || !at(m, lower) || !at(m, lower)->parent())
            continue;
        at(m, upper) = at(m, lower)->parent();
        if (shoulder != Bone::Count && at(m, shoulder) == at(m, upper))
            at(m, shoulder) = nullptr;
    }
    for (auto [foot, toes] : {std::pair{Bone::LeftFoot, Bone::LeftToes}, std::pair{Bone::RightFoot, Bone::RightToes}})
        if (at(m, toes) && !isAncestor(at(m, foot), at(m, toes)))
            at(m, toes) = nullptr;
    if (at(m, Bone::Hips) && at(m, Bone::LeftUpperLeg) && !isAncestor(at(m, Bone::Hips), at(m, Bone::LeftUpperLeg)))
        at(m, Bone::Hips) = nullptr;
    if (!at(m, Bone::Hips) && at(m, Bone::LeftUpperLeg) && at(m, Bone::LeftUpperLeg)->parent())
        at(m, Bone::Hips) = at(m, Bone::LeftUpperLeg)->parent();
    if (!at(m, Bone::Neck) && at(m, Bone::Head))
        at(m, Bone::Neck) = at(m, Bone::Head)->parent();
}

// The bones between the hips and the neck become spine, chest and upper chest.
void mapSpine(HumanoidMap& m)
{
    Node* hips = at(m, Bone::Hips);
    Node* neck = at(m, Bone::Neck);
    if (!hips || !neck)
        return;
    std::vector<Node*> chain;
    for (Node* n = neck->parent(); n && n != hips; n = n->parent())
        chain.insert(chain.begin(), n);
    if (chain.empty())
        return;
    at(m, Bone::Spine) = chain.front();
    if (chain.size() >= 2)
        at(m, Bone::Chest) = chain.size() >= 3 ? chain[chain.size() - 2] : chain.back();
    if (chain.size() >= 3)
        at(m, Bone::UpperChest) = chain.back();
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
    std::vector<std::pair<Node*, Parsed>> bones;
    const_cast<Node&>(root).visit([&](Node& n) {
        Parsed p = parse(n.name());
        if (!excluded(p.core))
            bones.emplace_back(&n, p);
    });
    HumanoidMap m{};
    for (const Rule& rule : rules()) {
        if (rule.sided) {
            at(m, rule.left) = pick(bones, rule, Side::Left);
            at(m, rule.right) = pick(bones, rule, Side::Right);
        } else {
            at(m, rule.left) = pick(bones, rule, Side::None);
        }
    }
    settleByShape(m);
    mapSpine(m);
    for (Bone b : {Bone::Hips, Bone::Head, Bone::LeftUpperArm, Bone::LeftLowerArm, Bone::LeftHand, Bone::RightUpperArm,
                   Bone::RightLowerArm, Bone::RightHand, Bone::LeftUpperLeg, Bone::LeftLowerLeg, Bone::LeftFoot,
                   Bone::RightUpperLeg, Bone::RightLowerLeg, Bone::RightFoot})
        if (!at(m, b))
            throw std::runtime_error(std::string("no humanoid bone found for ") + boneName(b));
    return m;
}

} // namespace engine
