// libFuzzer target for task files edited by hand. The input is a list of edits to a task
// written here (a hidden source, resistor and bulb's power among plain pieces): a hidden
// record's row, column or code changed, a character of the task's id changed, masked numbers
// swapped between records or a digit of one changed. Any such change must stop the reading:
// no hidden number may ever be read at another place, as another kind or for another task.
// Whatever reads, reads sealed, and writes back to what it read.
#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "files/schematic.h"
#include "model/task_rules.h"

using namespace lumvar;

namespace {

QByteArray baseTask() {
    Circuit c;
    const NoiseModel exact = NoiseModel::exact();
    Element* source = c.place(Piece::Source, {1, 1}, exact);
    source->setParameters(params::Source{1.37, 4.57});
    source->setHidden(true);
    c.place(Piece::Resistor, {1, 2}, exact)->setHidden(true);
    c.place(Piece::Bulb, {2, 3}, exact)->hide(TaskQuantity::RatedPower);
    c.place(Piece::Ammeter, {2, 2}, exact)->setLocked(true);
    c.place(Piece::Horizontal, {3, 3}, exact);
    c.setTask(
        TaskInfo{QStringLiteral("0123456789abcdef"), QStringLiteral("t"), QStringLiteral("x"), 5});
    return writeSchematic(c);
}

void require(bool holds, const char* what, const QByteArray& text) {
    if (holds) return;
    std::fprintf(stderr, "%s:\n%s\n", what, text.constData());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray base = baseTask();
    QList<QByteArray> lines = base.split('\n');
    QList<qsizetype> hidden;
    qsizetype zad = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith("WZU ")) hidden << i;
        if (lines[i].startsWith("ZAD ")) zad = i;
    }
    for (std::size_t k = 0; k + 2 < size && k < 3 * 16; k += 3) {
        const int op = data[k] % 4, a = data[k + 1], b = data[k + 2];
        QList<QByteArray> fields = lines[hidden[a % hidden.size()]].split(' ');
        if (op == 0) {  // row, column or code
            const int field = 1 + b % 3;
            fields[field] = QByteArray::number(field == 3 ? 40 + (b / 3) % 8 : (b / 3) % 30);
        } else if (op == 1) {  // the task's id
            QByteArray& line = lines[zad];
            line[5 + a % 16] = "0123456789abcdef"[b % 16];
            continue;
        } else if (op == 2) {  // a masked number from another record
            const QList<QByteArray> other = lines[hidden[b % hidden.size()]].split(' ');
            if (other[5].size() == 24 && fields[5].size() == 24) fields[5] = other[5];
        } else {  // one digit of a masked number
            QByteArray& token = fields[5 + b % 2];
            if (token.size() == 24) token[a % 24] = "0123456789ABCDEF"[b % 16];
        }
        lines[hidden[a % hidden.size()]] = fields.join(' ');
    }
    QByteArray text = lines.join('\n');
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    Circuit read;
    const ReadStatus status = readSchematic(buffer, read, NoiseModel::exact()).status;
    if (text != base) require(status != ReadStatus::Ok, "an edited hidden record was read", text);
    if (status != ReadStatus::Ok) return 0;
    read.forEach([&](const Element& e, Cell) {
        require(!e.hidden() || (e.sealed() && canHide(e)), "a hidden mark read unsealed", text);
    });
    require(writeSchematic(read) == base, "the task does not write back as read", text);
    return 0;
}
