#pragma once
// A small CSV reader for packaged tables: the first line names the columns, fields are split at
// commas outside double quotes, and each name and value loses its surrounding quotes and every
// backslash.
#include <QHash>
#include <QString>

#include <vector>

class CSVReader {
public:
    using Row = QHash<QString, QString>;
    /// One map from column name to value per data line. A line with no fields or an empty first
    /// field is skipped; a row holds only the columns that both the header and its line have.
    static std::vector<Row> Read(const QString& text);
};
