#include "shared/network.h"

#include <cstring>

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
    length_ = static_cast<int>(std::min<qsizetype>(text.size(), MaxLength));
    if (length_ > 0) std::memcpy(chars_.data(), text.data(), static_cast<size_t>(length_));
}

}  // namespace lumvar
