// The network of one analysis: node and branch records, the branch kinds and the two lists that
// the extraction fills and the solver reads. They keep their contents until the next analysis.
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace lumvar {

class TBazowa;

enum TBranchKind : std::uint8_t {
    gPusta = 0,
    gPodwojna = 1,
    gSEM = 2,
    gOporowa = 3,
    gPradowa = 4,
    gZarowki = 5,
};

extern const std::array<const char*, 6> BranchKindNames;

// A branch label of at most 5 characters, kept inline: the analysis runs on every parameter
// change, and labels must not cost an allocation each time.
class ShortLabel {
  public:
    static constexpr int MaxLength = 5;

    ShortLabel() = default;
    // Cut to the first 5 characters.
    explicit ShortLabel(const char* text);
    explicit ShortLabel(QLatin1StringView text);

    int length() const { return length_; }
    bool empty() const { return length_ == 0; }
    char operator[](int i) const { return i < length_ ? chars_[static_cast<size_t>(i)] : '\0'; }
    const char* c_str() const { return chars_.data(); }
    QLatin1StringView view() const { return QLatin1StringView(chars_.data(), length_); }
    QString toString() const { return QString(view()); }

    friend bool operator==(const ShortLabel& a, const ShortLabel& b) {
        return a.length_ == b.length_ && a.chars_ == b.chars_;
    }

  private:
    std::array<char, MaxLength + 1> chars_{};
    int length_ = 0;
};

struct TNodeRec {
    std::int32_t row = 0;
    std::int32_t column = 0;
    std::uint8_t side = 0;  // 0..3: the element's terminal on that side; 4: a junction cell
    std::int32_t index = 0;
};

struct TBranchRec {
    std::uint8_t kind = gPusta;
    ShortLabel label;  // empty for gPusta
    std::int32_t startNode = 0;
    std::int32_t endNode = 0;
    double value1 = 0;
    double value2 = 0;  // a source's EMF carries its orientation sign
    std::int32_t sign = 0;
    // The element whose BranchLabel holds this label (none for gPusta). Lets the driver reach the
    // element without scanning the board; valid until the board changes.
    TBazowa* element = nullptr;
};

extern std::vector<TNodeRec> NodeList;
extern std::vector<TBranchRec> BranchList;

}  // namespace lumvar
