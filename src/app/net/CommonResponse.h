#pragma once
// The base of the back end's answers, shared by the records of every route topic (API_<Topic>.h).
// An answer is read into its record: a field missing from it keeps the value given in the record,
// keys without a field are ignored.
#include <QString>

#include <boost/describe/class.hpp>
#include <optional>
#include <vector>

class CommonResponse {
public:
    virtual ~CommonResponse() = default;
    QString msg;
    BOOST_DESCRIBE_CLASS(CommonResponse, (), (msg), (), ())
};

/// Describes a record that derives from CommonResponse, with its own fields.
#define QUIBIX_COMMON(Name, ...) BOOST_DESCRIBE_CLASS(Name, (CommonResponse), (__VA_ARGS__), (), ())

template <typename T> using List = std::optional<std::vector<T>>;
