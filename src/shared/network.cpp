#include "shared/network.h"

#include <algorithm>

namespace lumvar {

const std::array<const char*, 6> BranchKindNames{"gPusta",   "gPodwojna", "gSEM",
                                                 "gOporowa", "gPradowa",  "gZarowki"};

std::vector<TNodeRec> NodeList;
std::vector<TBranchRec> BranchList;

ShortLabel::ShortLabel(const char* text) {
    while (length_ < MaxLength && text[length_] != '\0') {
        chars_[static_cast<size_t>(length_)] = text[length_];
        ++length_;
    }
}

ShortLabel::ShortLabel(QLatin1StringView text) {
    // Byte by byte: a label is too short for a call to memcpy to pay.
    length_ = static_cast<int>(std::min<qsizetype>(text.size(), MaxLength));
    for (int i = 0; i < length_; ++i)
        chars_[static_cast<size_t>(i)] = text.data()[i];
}

}  // namespace lumvar
