/*
 * Reads hints from node names by matching them against fixed word patterns in several languages,
 * each pattern being built once, on the first call that needs it.
 */
#include "engine/animation/SkeletonNames.h"

#include <QRegularExpression>

namespace engine::humanoid {

Side sideOfName(const QString& name)
{
    // Only the part after the last colon counts, so a namespace such as "left:" does not set the
    // side.
    const QString s = name.section(QLatin1Char(':'), -1).toLower();
    static const QRegularExpression left(QStringLiteral(
        "left|links|gauche|izquierd|sinistr|esquerd|lewy|левый|左|ひだり|(^|[^a-z])(l|g|izq|sx)([^a-z]|$)"));
    static const QRegularExpression right(
        QStringLiteral("right|rechts|droit|derech|destr|direit|prawy|правый|右|みぎ|(^|[^a-z])(r|d|der|dx)([^a-z]|$)"));
    // A single letter must stand apart from other letters: "arm.L" is left, but the l in "leg" is
    // not. Names that match both sides or neither give None.
    const bool l = s.contains(left), r = s.contains(right);
    return l == r ? Side::None : l ? Side::Left : Side::Right;
}

bool namesRole(const QString& name, Bone role)
{
    static const QRegularExpression leg(
        QStringLiteral("leg|thigh|cuisse|jambe|bein|pierna|muslo|gamba|coscia|脚|腿|もも"));
    static const QRegularExpression arm(
        QStringLiteral("arm|shoulder|clavicle|collar|bras|épaule|brazo|braccio|spalla|腕|肩|臂"));
    static const QRegularExpression spine(
        QStringLiteral("spine|chest|torso|colonne|dos|wirbel|columna|spina|背|脊|胸"));
    // Pass LeftUpperLeg for a leg and LeftUpperArm for an arm of either side; every other role is
    // matched against the spine words.
    const QRegularExpression& words = role == Bone::LeftUpperLeg ? leg : role == Bone::LeftUpperArm ? arm : spine;
    return name.toLower().contains(words);
}

bool namesEnd(const QString& name)
{
    static const QRegularExpression end(QStringLiteral("end|nub|top|tip|ende|fin$|末端"),
                                        QRegularExpression::CaseInsensitiveOption);
    return name.contains(end);
}

bool namesControl(const QString& name)
{
    // Splits at case changes and non-letters: "IKTarget" gives "IK" and "Target". Each word must
    // then match whole, so "Spike" is not taken for "ik".
    static const QRegularExpression word(QStringLiteral("\\p{Lu}?\\p{Ll}+|\\p{Lu}+(?!\\p{Ll})|\\p{Lo}+"));
    static const QRegularExpression control(
        QStringLiteral("^(ctrl|ctl|control|controller|contrôle|ik|pole|target|cible|locator|helper|handle|goal)$"));
    for (const auto& m : word.globalMatch(name))
        if (m.captured().toLower().contains(control))
            return true;
    return false;
}

} // namespace engine::humanoid
