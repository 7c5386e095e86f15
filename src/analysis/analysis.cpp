#include "analysis/analysis.h"

#include "analysis/extraction.h"
#include "analysis/solver.h"
#include "board/board.h"
#include "elements/element.h"

namespace lumvar {

namespace {

// The solver result whose label matches: the first among results 1..80 with that label. The
// branch at `position` (from 1) carries it there, and labels are unique within an analysis, so
// the search is only a fallback.
const TBranchResult* ResultFor(const TLios& solver, const ShortLabel& label, int position) {
    if (position >= 1 && position <= TLios::MaxBranches) {
        const TBranchResult& r = solver.Results[static_cast<size_t>(position)];
        if (r.Label == label) return &r;
    }
    for (int k = 1; k <= TLios::MaxBranches; ++k) {
        const TBranchResult& r = solver.Results[static_cast<size_t>(k)];
        if (!r.Label.empty() && r.Label == label) return &r;
    }
    return nullptr;
}

// Serves the element of one listing line: its label picks the element and its result.
void Deliver(const TLios& solver, const TBranchRec& branch, int position) {
    const ShortLabel& label = branch.label;
    TBazowa* element = branch.element;
    if (!element) return;
    const bool ammeter = label[0] == 'R' && label[1] == 'A';
    const bool voltmeter = label[0] == 'R' && label[1] == 'W';
    const bool source = label[0] == 'E';
    if (!ammeter && !voltmeter && !source) return;
    const TBranchResult* result = ResultFor(solver, label, position);
    if (!result) return;
    if (ammeter)
        element->DeliverReading(result->Sign * result->I);
    else if (voltmeter)
        element->DeliverReading(result->Sign * result->U);
    else
        element->SetValues(result->U, result->I);
}

}  // namespace

void RunAnalysis(Board& board) {
    if (board.EditMode) return;
    if (!CheckAndFindNodes(board)) return;
    if (!TraceBranches(board)) return;
    MergeWireBranches();
    auto solver = std::make_unique<TLios>(board);
    if (!solver->Solve()) return;
    if (board.ShowResultsWindow) solver->ShowResults();
    // The listing's lines that start with a label are the branch lines and then the result
    // lines, one of each per branch in branch order; each serves its element. The labels are
    // fresh and unique, so the branch's own element is the one FindElementByLabel would find.
    for (int line = 0; line < 2; ++line)
        for (size_t i = 0; i < BranchList.size(); ++i)
            Deliver(*solver, BranchList[i], static_cast<int>(i) + 1);
}

}  // namespace lumvar
