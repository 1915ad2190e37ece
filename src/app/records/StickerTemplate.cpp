/*
 * Turns the JSON of one sticker template into a StickerTemplate, refusing content that a sticker
 * cannot be built from. parseStickerTemplate drives the work: it checks the timing, then hands the
 * scene and the two character lists to local helpers that walk the JSON arrays. Absent optional
 * values fall back to defaults, while broken rules end in a std::runtime_error that carries the
 * template's name. No state outlives a call.
 */
#include "app/records/StickerTemplate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace {

[[noreturn]] void bad(const QString& name, const QString& what)
{
    throw std::runtime_error(("sticker template " + name + ": " + what).toStdString());
}

// Anything but an array of exactly three elements gives the fallback, an absent key included; an
// element that is not a number reads as 0.
QVector3D vec(const QJsonValue& v, QVector3D fallback = {})
{
    const QJsonArray a = v.toArray();
    if (a.size() != 3)
        return fallback;
    return {float(a[0].toDouble()), float(a[1].toDouble()), float(a[2].toDouble())};
}

/// The bundle id of the cast motion "cast/motions/ID", which the file cache loads as
/// "animation/ID"; empty for any other key.
QString motionBundle(const QString& key)
{
    static const QString castMotions = QStringLiteral("cast/motions/");
    // "cast/motions/wave" gives "wave"; the bare prefix gives an empty string too, so callers need
    // only the one emptiness test.
    return key.startsWith(castMotions) ? key.mid(castMotions.size()) : QString();
}

// Serves both character lists, so a bad motion key in either one refuses the whole template. A
// slot without controllers passes here; the caller decides whether that is allowed.
std::vector<StickerCharacterData> characters(const QJsonArray& list, const QString& name)
{
    std::vector<StickerCharacterData> out;
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        StickerCharacterData c;
        c.normalizeHeight = float(o["normalizeHeight"].toDouble());
        for (const QJsonValue& cv : o["controllers"].toArray()) {
            const QJsonObject co = cv.toObject();
            StickerController ctl;
            ctl.motion = motionBundle(co["motion"].toString());
            if (ctl.motion.isEmpty())
                bad(name, "a controller names no cast motion");
            ctl.offset = float(co["offset"].toDouble());
            ctl.position = vec(co["position"]);
            ctl.yaw = float(co["yaw"].toDouble());
            c.controllers.push_back(ctl);
        }
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<IKUnit> units(const QJsonArray& list)
{
    std::vector<IKUnit> out;
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        IKUnit u;
        u.m_ControllerIndex = o["m_ControllerIndex"].toInt();
        u.m_IKAvatarType = IKAvatarType(o["m_IKAvatarType"].toInt());
        for (const QJsonValue& tv : o["targets"].toArray()) {
            const QJsonObject t = tv.toObject();
            TargetUnit target;
            target.m_TargetObj = t["m_TargetObj"].toString();
            target.enableIKGoal = t["enableIKGoal"].toBool();
            // Clamped so that the cast lands on a named limb: 7 becomes 3 (RightHand), -1 becomes
            // 0 (LeftFoot).
            target.m_IKGoal = IKGoal(std::clamp(t["m_IKGoal"].toInt(), 0, 3));
            target.enableIKHint = t["enableIKHint"].toBool();
            target.m_IKHint = IKHint(std::clamp(t["m_IKHint"].toInt(), 0, 3));
            target.enableIKHead = t["enableIKHead"].toBool();
            u.targets.push_back(target);
        }
        out.push_back(std::move(u));
    }
    return out;
}

StickerScene scene(const QJsonObject& o)
{
    StickerScene s;
    const QJsonObject cam = o["camera"].toObject();
    // The camera's own defaults are passed as fallbacks, so a scene without a camera, or with only
    // part of one, still has a usable view.
    s.camera.position = vec(cam["position"], s.camera.position);
    s.camera.target = vec(cam["target"], s.camera.target);
    s.camera.orthographicSize = float(cam["orthographicSize"].toDouble(s.camera.orthographicSize));
    for (const QJsonValue& v : o["props"].toArray()) {
        const QJsonObject p = v.toObject();
        StickerProp prop;
        prop.name = p["name"].toString();
        prop.shape = p["shape"].toString("ellipsoid");
        prop.color = QColor(p["color"].toString("#FF6F91"));
        prop.position = vec(p["position"]);
        // Scale falls back to 1 per axis, not to vec's zero, which would shrink the prop to
        // nothing.
        prop.scale = vec(p["scale"], {1, 1, 1});
        prop.rotation = vec(p["rotation"]);
        prop.holder = p["holder"].toString();
        s.props.push_back(prop);
    }
    const QJsonObject targets = o["targets"].toObject();
    for (auto it = targets.begin(); it != targets.end(); ++it)
        s.targets.insert(it.key(), vec(it.value()));
    s.m_Units = units(o["IKElement"].toArray());
    const QJsonObject cap = o["caption"].toObject();
    // Texts in other languages are ignored, and a language the file leaves out gets no entry,
    // which is what lets For() fall back.
    for (const QString& lang : {QStringLiteral("zh"), QStringLiteral("en"), QStringLiteral("ja")})
        if (cap.contains(lang))
            s.caption.text.insert(lang, cap[lang].toString());
    if (cap.contains("color"))
        s.caption.color = QColor(cap["color"].toString());
    s.caption.size = float(cap["size"].toDouble(s.caption.size));
    s.caption.y = float(cap["y"].toDouble(s.caption.y));
    return s;
}

} // namespace

QString StickerCaption::For(const QString& language) const
{
    // The zh text stands in only for a missing language; one stored with an empty text returns
    // that empty text. With neither present the result is empty.
    return text.value(language, text.value(QStringLiteral("zh")));
}

StickerTemplate parseStickerTemplate(const QByteArray& json, const QString& name)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // Malformed JSON yields a null document, which is not an object, so this test covers parse
    // failures as well.
    if (!doc.isObject())
        bad(name, error.errorString());
    const QJsonObject o = doc.object();
    StickerTemplate t;
    t.name = name;
    // An absent duration counts as 1; 3 or 0 is refused below.
    const int duration = o["duration"].toInt(1);
    if (duration != 1 && duration != 2)
        bad(name, "duration is 1 or 2 seconds");
    // Must be set before the key frame check, because seconds() reads it.
    t.duration = StickerDuration(duration);
    t.keyFrameTime = float(o["keyFrameTime"].toDouble());
    // Both ends are allowed: with a duration of 2, a time of 2.0 passes and 2.1 is refused.
    if (t.keyFrameTime < 0 || t.keyFrameTime > t.seconds())
        bad(name, "keyFrameTime lies outside the sticker");
    t.stickerPrefab = scene(o["stickerPrefab"].toObject());
    t.compressLevel = std::clamp(o["compressLevel"].toInt(), 0, 4);
    t.normalizeCharacter = o["normalizeCharacter"].toBool(true);
    t.characters = characters(o["characters"].toArray(), name);
    t.characters_meta = characters(o["characters_meta"].toArray(), name);
    // Only this list is counted; characters_meta may stay empty.
    if (t.characters.empty() || t.characters.size() > 4)
        bad(name, "a sticker has one to four character slots");
    for (const auto& c : t.characters)
        if (c.controllers.empty())
            bad(name, "a slot has no controller");
    return t;
}
