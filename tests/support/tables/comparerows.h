#pragma once

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstddef>

/// Compares a table built from the program with its expected rows, row by
/// row: a missing or extra row is reported with the first row it shifts,
/// where a list comparison would report only that the sizes differ. Call
/// it last in a test, or return when QTest::currentTestFailed().
inline void compareRows(const QStringList &actual, const QStringList &expected)
{
    const qsizetype common = std::min(actual.size(), expected.size());
    for (qsizetype row = 0; row < common; ++row) {
        const QByteArray name = "row " + QByteArray::number(row);
        if (!QTest::qCompare(actual.at(row), expected.at(row), name.constData(), "expected", __FILE__, __LINE__))
            return;
    }
    QCOMPARE(actual.size(), expected.size());
}

/// A table of C strings as a list, to compare whole.
template <std::size_t N>
QStringList rowsOf(const char *const (&table)[N])
{
    QStringList rows;
    for (const char *row : table)
        rows.append(QString::fromUtf8(row));
    return rows;
}
