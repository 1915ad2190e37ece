/*
 * Turns described records into JSON text and back. SerializeObject builds an ordered JSON tree
 * through write and writeMembers and dumps it; DeserializeObject parses the text under a depth
 * limit and lets read fill a fresh record from the tree. Both directions pick a branch by the
 * static type of the value and recurse through bases, members and elements, and both take their
 * keys from keyOf, so a record reads back the keys it wrote. Reading also carries the path of the
 * current value, which fail puts into the error.
 */
#pragma once
// The generic codec behind JsonConvertWrapper. Records describe their members with
// Boost.Describe (BOOST_DESCRIBE_CLASS, private members included); the codec writes bases
// first, then members in declared order, each under its declared name. Absent values (a null
// QString, an empty optional or pointer) are not written. Reading replaces lists and maps
// whole, leaves members missing from the JSON at their constructor values, ignores unknown
// keys, falls back to a key that differs only in letter case, and takes a number for a text
// and a text for a number, since several ids travel as both.
//
// Slow to compile: include it only in src/app/records/ and src/app/net/.
#include "app/records/Json.h"
#include "app/records/OrderedMap.h"

#include <QStringList>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace json_detail {

using Json = nlohmann::ordered_json;

/// Deeper JSON than this is refused before any record is built.
inline constexpr int kMaxDepth = 128;

// These traits match the bare type only, without const or reference; read and write deduce T in
// that form, and a new container or wrapper needs a trait plus a branch in both.
template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T> struct IsVector : std::false_type {};
template <typename T> struct IsVector<std::vector<T>> : std::true_type {};
template <typename T> struct IsMap : std::false_type {};
template <typename T> struct IsMap<OrderedMap<T>> : std::true_type {};
template <typename T> struct IsShared : std::false_type {};
template <typename T> struct IsShared<std::shared_ptr<T>> : std::true_type {};

// True once a type carries a Boost.Describe macro, even one that lists no members.
template <typename T>
concept Described = boost::describe::has_describe_members<T>::value;

[[noreturn]] inline void fail(const std::string& where, const char* what)
{
    throw JsonReadError("JSON value " + (where.empty() ? std::string("(root)") : where) + " " + what);
}

/// The JSON key of a member: its declared name, less a trailing underscore that only keeps a
/// C++ keyword ("friend") usable as a member name.
inline std::string keyOf(const char* name)
{
    std::string key(name);
    // One underscore at most is dropped, and only at the end: friend_ becomes friend, while
    // total_count stays as it is.
    if (!key.empty() && key.back() == '_')
        key.pop_back();
    return key;
}

inline QString text(const std::string& s)
{
    // The explicit size keeps NUL characters that came from escapes. An empty JSON text becomes an
    // empty QString, not a null one, so isAbsent still counts it as present.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Numbers, flags, enumerations, lists and maps are present whatever they hold, so a 0 or an empty
// list is still written.
template <typename T> bool isAbsent(const T& v)
{
    if constexpr (std::is_same_v<T, QString>)
        return v.isNull();
    else if constexpr (IsOptional<T>::value)
        return !v.has_value();
    else if constexpr (IsShared<T>::value)
        return v == nullptr;
    else
        return false;
}

// ---- writing ------------------------------------------------------------------------------

template <typename T> Json write(const T& v);

template <Described T> void writeMembers(const T& v, Json& out)
{
    using namespace boost::describe;
    // Bases write into the same object, so inherited keys stand beside the record's own and ahead
    // of them. The descriptions list direct bases and own members only; the recursion reaches the
    // rest.
    boost::mp11::mp_for_each<describe_bases<T, mod_any_access>>([&](auto base) {
        using B = typename decltype(base)::type;
        writeMembers<B>(static_cast<const B&>(v), out);
    });
    boost::mp11::mp_for_each<describe_members<T, mod_any_access>>([&](auto m) {
        const auto& value = v.*m.pointer;
        if (!isAbsent(value))
            out[keyOf(m.name)] = write(value);
    });
}

template <typename T> Json write(const T& v)
{
    if constexpr (std::is_same_v<T, QString>) {
        return v.toStdString();
    } else if constexpr (std::is_same_v<T, bool>) {
        return v;
    } else if constexpr (std::is_enum_v<T>) {
        // An enumeration is written as its number, not its name; readEnum accepts either.
        return static_cast<std::underlying_type_t<T>>(v);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return v;
    } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
        // The dereference needs a value: writeMembers has already dropped empty members through
        // isAbsent.
        return write(*v);
    } else if constexpr (IsVector<T>::value || std::is_same_v<T, QStringList>) {
        // Starting from an explicit array makes an empty list come out as [], where a default Json
        // would stay null. The object below does the same for an empty map.
        Json a = Json::array();
        for (const auto& e : v)
            a.push_back(write(e));
        return a;
    } else if constexpr (IsMap<T>::value) {
        Json o = Json::object();
        for (const auto& [k, e] : v)
            o[k.toStdString()] = write(e);
        return o;
    } else {
        static_assert(Described<T>, "a record needs BOOST_DESCRIBE_CLASS or BOOST_DESCRIBE_STRUCT");
        Json o = Json::object();
        writeMembers(v, o);
        return o;
    }
}

// ---- reading ------------------------------------------------------------------------------

template <typename T> void read(const Json& j, T& out, const std::string& where);

// An exact key wins over one in another letter case; among several inexact ones the first in the
// object is taken. The pointer leads into the given object and lasts no longer than it does.
inline const Json* findKey(const Json& o, const std::string& name)
{
    auto it = o.find(name);
    if (it != o.end())
        return &*it;
    const QString wanted = QString::fromStdString(name);
    for (auto i = o.begin(); i != o.end(); ++i)
        if (text(i.key()).compare(wanted, Qt::CaseInsensitive) == 0)
            return &i.value();
    return nullptr;
}

template <Described T> void readMembers(const Json& o, T& v, const std::string& where)
{
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_bases<T, mod_any_access>>([&](auto base) {
        using B = typename decltype(base)::type;
        readMembers<B>(o, static_cast<B&>(v), where);
    });
    boost::mp11::mp_for_each<describe_members<T, mod_any_access>>([&](auto m) {
        const std::string key = keyOf(m.name);
        // A missing key skips the member, which keeps the value its constructor gave it. The path
        // grows by a dot and the key, except at the root.
        if (const Json* j = findKey(o, key))
            read(*j, v.*m.pointer, where.empty() ? key : where + "." + key);
    });
}

// Collects every accepted form in one wide value, so that a single range check covers all integer
// types before the cast.
template <typename I> I readInteger(const Json& j, const std::string& where)
{
    long double value = 0;
    if (j.is_number_integer() || j.is_number_unsigned()) {
        // Unsigned numbers are fetched as such, because those above the signed 64-bit maximum
        // would not survive the signed route.
        value = j.is_number_unsigned() ? static_cast<long double>(j.get<std::uint64_t>())
                                       : static_cast<long double>(j.get<std::int64_t>());
    } else if (j.is_number_float()) {
        const double d = j.get<double>();
        // 3.0 passes as 3, while 3.5 is refused instead of being cut.
        if (std::trunc(d) != d)
            fail(where, "is not a whole number");
        value = d;
    } else if (j.is_string()) {
        bool ok = false;
        const qlonglong n = text(j.get_ref<const std::string&>()).trimmed().toLongLong(&ok);
        if (!ok)
            fail(where, "is a text that is not a whole number");
        value = static_cast<long double>(n);
    } else if (j.is_boolean()) {
        value = j.get<bool>() ? 1 : 0;
    } else {
        fail(where, "is not a number");
    }
    // For an int, 2147483648 stops here; casting a floating value that the target cannot hold
    // would be undefined.
    if (value < static_cast<long double>(std::numeric_limits<I>::min()) ||
        value > static_cast<long double>(std::numeric_limits<I>::max()))
        fail(where, "is out of range");
    return static_cast<I>(value);
}

// Tries a text as an enumerator name first and as a number second: for StickerType, "gif" and "1"
// both give GIF. A number is cast without being compared with the enumerators, so one that matches
// none is kept as it is. Enumerations without a description go straight to readInteger.
template <typename E> E readEnum(const Json& j, const std::string& where)
{
    if constexpr (boost::describe::has_describe_enumerators<E>::value) {
        if (j.is_string()) {
            const QString name = text(j.get_ref<const std::string&>());
            std::optional<E> found;
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
                // mp_for_each cannot stop early, so the test on found keeps the first match.
                if (!found && name.compare(QLatin1String(d.name), Qt::CaseInsensitive) == 0)
                    found = d.value;
            });
            if (found)
                return *found;
            bool ok = false;
            const int n = name.toInt(&ok);
            if (!ok)
                fail(where, "names no member of its enumeration");
            return static_cast<E>(n);
        }
    }
    return static_cast<E>(readInteger<std::underlying_type_t<E>>(j, where));
}

// JSON null is not the same as a missing key: it sets a text to null, a number or flag to zero or
// false, and empties optionals, pointers, lists and maps. Only a record ignores it.
template <typename T> void read(const Json& j, T& out, const std::string& where)
{
    if constexpr (std::is_same_v<T, QString>) {
        if (j.is_null())
            out = QString();
        else if (j.is_string())
            out = text(j.get_ref<const std::string&>());
        else if (j.is_number() || j.is_boolean())
            out = text(j.dump());
        else
            fail(where, "is not a text");
    } else if constexpr (std::is_same_v<T, bool>) {
        // Any number other than 0 counts as true; a text is refused, even "true".
        if (j.is_boolean())
            out = j.get<bool>();
        else if (j.is_number())
            out = j.get<double>() != 0;
        else if (j.is_null())
            out = false;
        else
            fail(where, "is not a flag");
    } else if constexpr (std::is_enum_v<T>) {
        out = j.is_null() ? T{} : readEnum<T>(j, where);
    } else if constexpr (std::is_integral_v<T>) {
        out = j.is_null() ? T{} : readInteger<T>(j, where);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_null())
            out = T{};
        else if (j.is_number())
            out = j.get<T>();
        else if (j.is_string()) {
            bool ok = false;
            out = static_cast<T>(text(j.get_ref<const std::string&>()).trimmed().toDouble(&ok));
            if (!ok)
                fail(where, "is a text that is not a number");
        } else
            fail(where, "is not a number");
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            // The value is read into a new object and moved in afterwards, so nothing of an
            // earlier value is merged into it.
            typename T::value_type v{};
            read(j, v, where);
            out = std::move(v);
        }
    } else if constexpr (IsShared<T>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            // A new object is made, so other holders of the previous pointer keep what they had.
            auto v = std::make_shared<typename T::element_type>();
            read(j, *v, where);
            out = std::move(v);
        }
    } else if constexpr (IsVector<T>::value || std::is_same_v<T, QStringList>) {
        // Filled apart from the target, which changes only when every element has been read. The
        // index goes into the path, as in cards[2].
        T fresh;
        if (!j.is_null()) {
            if (!j.is_array())
                fail(where, "is not a list");
            fresh.reserve(static_cast<decltype(fresh.size())>(j.size()));
            std::size_t i = 0;
            for (const Json& e : j) {
                typename T::value_type v{};
                read(e, v, where + "[" + std::to_string(i++) + "]");
                fresh.push_back(std::move(v));
            }
        }
        out = std::move(fresh);
    } else if constexpr (IsMap<T>::value) {
        T fresh;
        if (!j.is_null()) {
            if (!j.is_object())
                fail(where, "is not an object");
            for (auto i = j.begin(); i != j.end(); ++i) {
                typename T::Entry::second_type v{};
                read(i.value(), v, where + "." + i.key());
                // Entries arrive in the order of the JSON object, and OrderedMap keeps it.
                fresh.insert_or_assign(text(i.key()), std::move(v));
            }
        }
        out = std::move(fresh);
    } else {
        static_assert(Described<T>, "a record needs BOOST_DESCRIBE_CLASS or BOOST_DESCRIBE_STRUCT");
        // The record keeps its current members, so a null inside a list of records still adds one
        // element with default values.
        if (j.is_null())
            return;
        if (!j.is_object())
            fail(where, "is not an object");
        readMembers(j, out, where);
    }
}

/// Parses `text`, refusing JSON nested deeper than kMaxDepth before it is built.
inline Json parse(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // The parser takes a NUL byte for the end of the input and would accept what follows it
    // unread; JSON never holds one outside an escape.
    if (bytes.contains('\0'))
        throw JsonReadError("JSON cannot hold a NUL byte");
    try {
        return Json::parse(bytes.begin(), bytes.end(), [](int depth, Json::parse_event_t event, Json&) {
            // `depth` counts the lists around the one that opens here: the outermost opens at 0.
            const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
            // 128 nested levels pass; the 129th opens at depth 128 and is refused.
            if (opens && depth >= kMaxDepth)
                throw JsonReadError("JSON nested deeper than " + std::to_string(kMaxDepth) + " levels");
            // Returning false would make the parser discard the value.
            return true;
        });
    } catch (const Json::exception& e) {
        // Only the library's own errors are translated here; the JsonReadError thrown for depth is
        // no Json::exception and passes through unchanged.
        throw JsonReadError(std::string("JSON cannot be read: ") + e.what());
    }
}

} // namespace json_detail

namespace JsonConvertWrapper {

template <typename T> QString SerializeObject(const T& value)
{
    return QString::fromStdString(json_detail::write(value).dump());
}

template <typename T> std::optional<T> DeserializeObject(const QString& text)
{
    // Only text of length zero counts as nothing; blanks alone reach the parser and throw. The
    // literal null also yields nothing.
    if (text.isEmpty())
        return std::nullopt;
    const json_detail::Json j = json_detail::parse(text);
    if (j.is_null())
        return std::nullopt;
    // Value initialisation supplies the defaults that missing keys leave in place, so T must be
    // default constructible. If reading throws, the partly filled record is dropped.
    T out{};
    json_detail::read(j, out, {});
    return out;
}

} // namespace JsonConvertWrapper

/// Instantiates the codec for record type T; write it once in the record's own .cpp.
#define QUIBIX_JSON_RECORD(T)                                                                                          \
    template QString JsonConvertWrapper::SerializeObject<T>(const T&);                                                 \
    template std::optional<T> JsonConvertWrapper::DeserializeObject<T>(const QString&)
