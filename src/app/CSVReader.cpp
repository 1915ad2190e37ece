/*
 * Turns a table's text into rows by splitting it into lines first and fields second, so quotes
 * protect commas but not line breaks.
 */
#include "app/CSVReader.h"

#include <QRegularExpression>

namespace {
const QRegularExpression& fieldSeparator()
{
    // Matches a comma only when an even number of quotes follows it: 1,"a,b",c splits into three
    // fields.
    static const QRegularExpression re(QStringLiteral(R"RE(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))RE"));
    return re;
}

const QRegularExpression& lineSeparator()
{
    static const QRegularExpression re(QStringLiteral("\r\n|\n\r|\n|\r"));
    return re;
}

QString clean(QString field)
{
    while (field.startsWith(u'"'))
        field.remove(0, 1);
    while (field.endsWith(u'"'))
        field.chop(1);
    return field.remove(u'\\');
}
} // namespace

std::vector<CSVReader::Row> CSVReader::Read(const QString& text)
{
    std::vector<Row> rows;
    const QStringList lines = text.split(lineSeparator());
    if (lines.size() <= 1)
        return rows;
    const QStringList header = lines.first().split(fieldSeparator());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList values = lines[i].split(fieldSeparator());
        // Also drops the empty line after a final line break.
        if (values.isEmpty() || values.first().isEmpty())
            continue;
        Row row;
        // When two columns share a name, the later value replaces the earlier one.
        for (qsizetype j = 0; j < header.size() && j < values.size(); ++j)
            row.insert(clean(header[j]), clean(values[j]));
        rows.push_back(std::move(row));
    }
    return rows;
}
