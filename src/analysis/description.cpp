/*
 * Builds the spoken series and parallel description from an extracted network. The describer lists
 * the element branches at both of their nodes, keeping voltmeters apart and leaving wires out, and
 * cuts the element branches into unbranched paths, starting from sources. text() then says which
 * paths of two or more elements are in series, which paths share the same two distinct end nodes
 * and so are parallel, and what each voltmeter stands across, joining the parts with "; ".
 * describeCircuit extracts the network first and gives the extraction's problem text when that
 * fails.
 */
#include "analysis/description.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

#include "analysis/extraction.h"

namespace lumvar {

namespace {

// "A", "A i B", "A, B i C".
QString joined(const QStringList& names) {
    // An empty list gives an empty string, because value(0) is out of range, and one name is
    // returned alone; {"A","B","C"} gives "A, B" + " i " + "C".
    if (names.size() < 2) return names.value(0);
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) +
           QCoreApplication::translate("CircuitDescription", " i ") + names.last();
}

// One unbranched path of elements: its branches in order and the nodes between them
// (nodes.size() == branches.size() + 1; a closed loop ends on its first node).
struct Path {
    std::vector<int> branches;
    std::vector<int> nodes;
};

class Describer {
  public:
    Describer(const Network& network, const Circuit& circuit)
        : network_(network), circuit_(circuit) {
        // Only non-wire, non-voltmeter branches are entered in at_, so a node's degree counts
        // element branches alone.
        for (int b = 0; b < static_cast<int>(network.branches.size()); ++b) {
            const Branch& branch = network.branches[static_cast<size_t>(b)];
            if (branch.kind == BranchKind::Voltmeter) {
                voltmeters_.push_back(b);
            } else if (branch.kind != BranchKind::Wire) {
                at_[branch.startNode].push_back(b);
                at_[branch.endNode].push_back(b);
            }
        }
        tracePaths();
    }

    QString text() const {
        QStringList parts;
        for (const Path& p : paths_) {
            // A one-element path says nothing about series, so it is skipped.
            if (p.branches.size() < 2) continue;
            QStringList rest;
            for (size_t i = 1; i < p.branches.size(); ++i)
                rest << name(p.branches[i]);
            parts << name(p.branches.front()) +
                         QCoreApplication::translate("CircuitDescription", " w szeregu z ") +
                         joined(rest);
        }
        // Paths between the same two nodes.
        std::map<std::pair<int, int>, std::vector<size_t>> between;
        for (size_t i = 0; i < paths_.size(); ++i) {
            const int a = paths_[i].nodes.front(), b = paths_[i].nodes.back();
            // Closed loops, which start and end on the same node, take no part in parallel groups.
            // minmax makes the key order-free, so paths 3→5 and 5→3 share the key (3,5).
            if (a != b) between[std::minmax(a, b)].push_back(i);
        }
        for (const auto& [ends, group] : between) {
            if (group.size() < 2) continue;
            QStringList rest;
            for (size_t i = 1; i < group.size(); ++i)
                rest << pathName(paths_[group[i]]);
            parts << pathName(paths_[group.front()]) +
                         QCoreApplication::translate("CircuitDescription", " równolegle do ") +
                         joined(rest);
        }
        for (int v : voltmeters_) {
            const QString across = acrossOf(v);
            // Voltmeters with nothing found across them are left out of the text.
            if (!across.isEmpty())
                parts << name(v) +
                             QCoreApplication::translate("CircuitDescription", " równolegle do ") +
                             across;
        }
        return parts.join(QStringLiteral("; "));
    }

  private:
    int degree(int node) const {
        const auto it = at_.find(node);
        return it == at_.end() ? 0 : static_cast<int>(it->second.size());
    }
    // Gives the branch's far end seen from `node`, or `node` itself when both ends are that node.
    int other(int branch, int node) const {
        const Branch& b = network_.branches[static_cast<size_t>(branch)];
        return b.startNode == node ? b.endNode : b.startNode;
    }

    // Every element branch lies on exactly one path; a path runs on through nodes of degree 2.
    void tracePaths() {
        std::vector<bool> used(network_.branches.size(), false);
        // Sources first, so that a loop is told from its source, as a pupil reads a circuit.
        std::vector<int> order;
        for (const auto& [node, branches] : at_)
            order.insert(order.end(), branches.begin(), branches.end());
        // Each branch sits in at_ at both of its ends. The sort puts sources first and then orders
        // by index, which makes duplicates adjacent, so unique leaves each branch once.
        std::sort(order.begin(), order.end(), [this](int a, int b) {
            const bool sa = kind(a) == BranchKind::Source, sb = kind(b) == BranchKind::Source;
            return sa != sb ? sa : a < b;
        });
        order.erase(std::unique(order.begin(), order.end()), order.end());
        for (int start : order) {
            if (used[static_cast<size_t>(start)]) continue;
            // A source's path is read from its plus terminal on.
            const Branch& s = network_.branches[static_cast<size_t>(start)];
            // A source with a negative sign has its plus terminal at endNode.
            const int back = s.kind == BranchKind::Source && s.sign < 0 ? s.endNode : s.startNode;
            // Back to the path's end; round a loop, the start branch begins it.
            int branch = start;
            int node = back;
            // Walks backward through degree-2 nodes to the path's true start, so tracing from a
            // branch in the middle still yields the whole path.
            while (degree(node) == 2) {
                const auto& two = at_.at(node);
                const int previous = two[0] == branch ? two[1] : two[0];
                // The backward walk came round to `start`, so the path is a loop, and it is read
                // from `start` at its plus side.
                if (previous == start) {
                    branch = start;
                    node = back;
                    break;
                }
                branch = previous;
                node = other(branch, node);
            }
            Path p;
            p.nodes.push_back(node);
            // Walks forward, marking branches as used. The walk stops at a node of degree other
            // than 2, or when the next branch is already used, which is how a loop closes on its
            // first node.
            while (true) {
                used[static_cast<size_t>(branch)] = true;
                p.branches.push_back(branch);
                node = other(branch, node);
                p.nodes.push_back(node);
                if (degree(node) != 2) break;
                const auto& two = at_.at(node);
                const int next = two[0] == branch ? two[1] : two[0];
                if (used[static_cast<size_t>(next)]) break;
                branch = next;
            }
            paths_.push_back(std::move(p));
        }
    }

    BranchKind kind(int b) const { return network_.branches[static_cast<size_t>(b)].kind; }

    // A branch whose element the circuit no longer holds yields an empty name.
    QString name(int b) const {
        const Element* e = circuit_.element(network_.branches[static_cast<size_t>(b)].element);
        return e ? e->name() : QString();
    }
    // A path of several elements is named as a parenthesised list, "(A, B)".
    QString pathName(const Path& p) const {
        if (p.branches.size() == 1) return name(p.branches.front());
        QStringList names;
        for (int b : p.branches)
            names << name(b);
        return QLatin1Char('(') + names.join(QStringLiteral(", ")) + QLatin1Char(')');
    }

    // What a voltmeter stands across: the elements joining its two nodes directly, else the
    // stretch of one path between them.
    QString acrossOf(int v) const {
        const Branch& meter = network_.branches[static_cast<size_t>(v)];
        const auto ends = std::minmax(meter.startNode, meter.endNode);
        // A voltmeter with both ends on one node stands across nothing.
        if (ends.first == ends.second) return {};
        // Across a source and across the rest of its loop is the same; the pupil put the
        // meter across the rest.
        std::vector<std::vector<int>> candidates(1);
        // candidates[0] gathers the element branches that join exactly the meter's two nodes.
        for (const auto& [node, branches] : at_) {
            if (node != ends.first) continue;
            for (int b : branches) {
                const Branch& x = network_.branches[static_cast<size_t>(b)];
                if (std::minmax(x.startNode, x.endNode) == ends) candidates.front().push_back(b);
            }
        }
        // Each path that touches both nodes gives the stretch of branches between them. A closed
        // loop also gives the stretch the other way round. For example, loop nodes [0,1,2,0],
        // branches [a,b,c] and ends (1,2) give lo=1 and hi=2, so the stretch is {b} and the rest
        // is {c,a}.
        for (const Path& p : paths_) {
            const auto a = std::find(p.nodes.begin(), p.nodes.end(), ends.first);
            const auto b = std::find(p.nodes.begin(), p.nodes.end(), ends.second);
            if (a == p.nodes.end() || b == p.nodes.end()) continue;
            const auto lo = static_cast<size_t>(std::min(a, b) - p.nodes.begin());
            const auto hi = static_cast<size_t>(std::max(a, b) - p.nodes.begin());
            candidates.emplace_back(p.branches.begin() + static_cast<std::ptrdiff_t>(lo),
                                    p.branches.begin() + static_cast<std::ptrdiff_t>(hi));
            if (p.nodes.front() == p.nodes.back()) {
                std::vector<int> rest(p.branches.begin() + static_cast<std::ptrdiff_t>(hi),
                                      p.branches.end());
                rest.insert(rest.end(), p.branches.begin(),
                            p.branches.begin() + static_cast<std::ptrdiff_t>(lo));
                candidates.push_back(std::move(rest));
            }
        }
        // Drops candidates that are empty, including the direct set when no branch joins the two
        // nodes directly.
        std::erase_if(candidates, [](const std::vector<int>& c) { return c.empty(); });
        if (candidates.empty()) return {};
        // The first candidate holding no source wins. When every candidate holds a source, the
        // first remaining one is used.
        const auto noSource =
            std::find_if(candidates.begin(), candidates.end(), [this](const auto& c) {
                return std::none_of(c.begin(), c.end(),
                                    [this](int b) { return kind(b) == BranchKind::Source; });
            });
        QStringList names;
        for (int b : noSource != candidates.end() ? *noSource : candidates.front())
            names << name(b);
        return joined(names);
    }

    const Network& network_;
    const Circuit& circuit_;
    // Only nodes touched by some element branch are keys, so degree() gives 0 for any other node.
    std::map<int, std::vector<int>> at_;  // node -> element branches touching it (not voltmeters)
    std::vector<int> voltmeters_;
    // Each entry is filled by tracePaths in the constructor, and text() and acrossOf read them
    // afterwards.
    std::vector<Path> paths_;
};

}  // namespace

// The describer is built and read at once. It holds references to `network` and `circuit`, so it
// must not outlive them.
QString describeNetwork(const Network& network, const Circuit& circuit) {
    return Describer(network, circuit).text();
}

QString describeCircuit(const Circuit& circuit) {
    const auto network = extractNetwork(circuit);
    // Extraction failure returns the problem's text in place of a description.
    if (!network) return network.error().text;
    return describeNetwork(*network, circuit);
}

}  // namespace lumvar
