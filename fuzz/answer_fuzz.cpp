// libFuzzer target for the readers of answer files and answer keys, and the grading of what
// they read: any bytes must read without a crash, a hang or a leak; an answer that was read is
// written back to the same answer, and grading it against any key read gives a row for every
// unknown of the key.
#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/grading.h"
#include "files/task_files.h"

using namespace lumvar;

namespace {

void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto answer = readAnswerFile(input);
    if (answer) {
        const auto again = readAnswerFile(answerFileBytes(*answer));
        require(again && *again == *answer, "an answer written back reads otherwise");
    } else {
        require(!answer.error().text.isEmpty(), "a refusal says why");
    }
    const auto key = readAnswerKey(input);
    if (key) {
        require(readAnswerKey(answerKeyBytes(*key)).hasValue(), "a key written back is refused");
        const GradedPupil p = gradeAnswer(*key, answer);
        require(answer ? p.answers.size() == key->unknowns.size() : p.answers.empty(),
                "a row for every unknown");
    }
    return 0;
}
