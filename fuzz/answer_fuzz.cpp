// libFuzzer target for the readers of answer files and answer keys, and the grading of what
// they read. The input is a key and an answer file with a NUL byte between them (a file of
// either kind never holds one); without it, both are read from the whole input. Any bytes must
// read without a crash, a hang or a leak; an answer that was read is written back to the same
// answer; grading it against any key read gives a row for every unknown of its variant (for
// every value handed in, when the key has no variant of its task), and calls an answer right
// only within the key's tolerance of a true value; a class that handed the same file in twice
// is graded alike for both, and either each is marked as holding the other's table or neither.
#include <QByteArray>
#include <QStringList>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "files/task_files.h"
#include "model/grading.h"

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
    const qsizetype split = input.indexOf('\0');
    const QByteArray keyBytes = split < 0 ? input : input.first(split);
    const QByteArray answerBytes = split < 0 ? input : input.sliced(split + 1);
    const auto answer = readAnswerFile(answerBytes);
    if (answer) {
        const auto again = readAnswerFile(answerFileBytes(*answer));
        require(again && *again == *answer, "an answer written back reads otherwise");
    } else {
        require(!answer.error().text.isEmpty(), "a refusal says why");
    }
    const auto key = readAnswerKey(keyBytes);
    if (key) {
        require(readAnswerKey(answerKeyBytes(*key)).hasValue(), "a key written back is refused");
        const GradedPupil p = gradeAnswer(*key, answer);
        const KeyVariant* variant = answer ? key->variant(answer->answer.taskId) : nullptr;
        const size_t rows = !answer   ? 0
                            : variant ? variant->unknowns.size()
                                      : answer->answer.values.size();
        require(p.answers.size() == rows, "a row for every unknown");
        for (const GradedAnswer& a : p.answers)
            if (a.verdict == Verdict::Ok)
                require(a.trueValue && a.siValue &&
                            std::fabs(*a.siValue - *a.trueValue) <=
                                std::fabs(*a.trueValue) * key->tolerancePercent / 100,
                        "right only within the tolerance");
        const std::vector<GradedPupil> graded =
            gradeClass(*key, {{QStringLiteral("a"), answer}, {QStringLiteral("b"), answer}});
        require(graded.size() == 2 && graded[0].answers.size() == rows &&
                    graded[1].answers.size() == rows,
                "a row for every unknown in a class");
        for (size_t i = 0; i < rows; ++i)
            require(graded[0].answers[i].verdict == graded[1].answers[i].verdict &&
                        graded[0].answers[i].verdict == p.answers[i].verdict,
                    "the same answer graded otherwise");
        const bool marked = graded[0].sameTableAs == QStringList{QStringLiteral("b")} &&
                            graded[1].sameTableAs == QStringList{QStringLiteral("a")};
        require(marked || (graded[0].sameTableAs.isEmpty() && graded[1].sameTableAs.isEmpty()),
                "the same table marked on one file only");
    }
    return 0;
}
