// The results window's memo: the text listing of the last analysis. The solver hands over a
// source that writes the lines when somebody first reads them, because formatting two hundred
// numbers costs more than the whole solution and the listing is rarely looked at.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace lumvar {

class ListingSource {
  public:
    virtual ~ListingSource() = default;
    virtual void writeLines(QStringList& out) const = 0;
};

// Reads like a QStringList; the pending source (if any) is written out on the first read.
class ResultsListing {
  public:
    ResultsListing() = default;
    ResultsListing(QStringList lines) : lines_(std::move(lines)) {}  // NOLINT: reads as a list
    ResultsListing& operator=(QStringList lines) {
        source_.reset();
        lines_ = std::move(lines);
        return *this;
    }

    // Replaces the lines by those the source will write.
    void setSource(std::shared_ptr<const ListingSource> source) {
        lines_.clear();
        source_ = std::move(source);
    }
    bool pending() const { return source_ != nullptr; }

    const QStringList& lines() const {
        if (source_) {
            auto source = std::move(source_);
            source->writeLines(lines_);
        }
        return lines_;
    }
    operator const QStringList&() const { return lines(); }  // NOLINT: reads as a list

    qsizetype size() const { return lines().size(); }
    qsizetype count() const { return lines().size(); }
    bool isEmpty() const { return lines().isEmpty(); }
    const QString& at(qsizetype i) const { return lines().at(i); }
    const QString& operator[](qsizetype i) const { return lines().at(i); }
    QString join(const QString& separator) const { return lines().join(separator); }
    QString join(QChar separator) const { return lines().join(separator); }
    QStringList::const_iterator begin() const { return lines().begin(); }
    QStringList::const_iterator end() const { return lines().end(); }

    void clear() {
        source_.reset();
        lines_.clear();
    }
    void append(const QString& line) {
        lines();
        lines_.append(line);
    }
    ResultsListing& operator<<(const QString& line) {
        append(line);
        return *this;
    }

  private:
    mutable QStringList lines_;
    mutable std::shared_ptr<const ListingSource> source_;
};

}  // namespace lumvar
