// A min-heap with four children to a node. Which of equal entries leaves first decides between
// paths of equal cost, so the sifts never move an entry past an equal one.
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Vesk::PathSearch::CollectionsEx {

template <class TElement, class TPriority>
class PriorityQueue {
 public:
  // Below 0 when the first is smaller, 0 when they are equal, above 0 when the first is larger.
  using Comparison = std::function<int(const TPriority&, const TPriority&)>;

  static constexpr int Log2Arity = 2;
  static constexpr int Arity = 1 << Log2Arity;

  explicit PriorityQueue(Comparison comparison) : _comparison(std::move(comparison)) {}

  int Size() const { return static_cast<int>(_nodes.size()); }
  bool Empty() const { return _nodes.empty(); }
  void Clear() { _nodes.clear(); }

  static int GetParentIndex(int index) { return (index - 1) >> Log2Arity; }
  static int GetFirsetIndex(int index) { return Arity * index + 1; }

  void Enqueue(TElement element, TPriority priority) {
    _nodes.push_back({std::move(element), std::move(priority)});
    MoveUpUpdate(std::move(_nodes.back()), Size() - 1);
  }

  // These two throw when the queue is empty.
  const TElement& Peek() const {
    if (Empty()) throw std::logic_error("队列为空");
    return _nodes.front().element;
  }
  TElement Dequeue() {
    TElement root = Peek();
    RemoveRootNode();
    return root;
  }

  bool Remove(const TElement& element) {
    const auto found = std::ranges::find(_nodes, element, &Node::element);
    if (found == _nodes.end()) return false;
    RemoveAt(static_cast<int>(found - _nodes.begin()));
    return true;
  }

 private:
  struct Node {
    TElement element;
    TPriority priority;
  };

  bool Before(const Node& a, const Node& b) const {
    return _comparison(a.priority, b.priority) < 0;
  }

  void RemoveRootNode() { RemoveAt(0); }

  void RemoveAt(int index) {
    Node last = std::move(_nodes.back());
    _nodes.pop_back();
    if (index == Size()) return;

    // The last entry comes from another branch, so it may belong above the hole.
    if (index > 0 && Before(last, _nodes[GetParentIndex(index)])) {
      MoveUpUpdate(std::move(last), index);
    } else {
      MoveDownUpdate(std::move(last), index);
    }
  }

  // Both sifts start from a hole at `index`, and fill it with `node` where it comes to rest.
  void MoveUpUpdate(Node node, int index) {
    while (index > 0) {
      const int parent = GetParentIndex(index);
      if (!Before(node, _nodes[parent])) break;
      _nodes[index] = std::move(_nodes[parent]);
      index = parent;
    }
    _nodes[index] = std::move(node);
  }

  void MoveDownUpdate(Node node, int index) {
    for (int first = GetFirsetIndex(index); first < Size(); first = GetFirsetIndex(index)) {
      int smallest = first;
      for (int child = first + 1; child < std::min(first + Arity, Size()); ++child) {
        if (Before(_nodes[child], _nodes[smallest])) smallest = child;
      }
      if (!Before(_nodes[smallest], node)) break;
      _nodes[index] = std::move(_nodes[smallest]);
      index = smallest;
    }
    _nodes[index] = std::move(node);
  }

  std::vector<Node> _nodes;
  Comparison _comparison;
};

}  // namespace Vesk::PathSearch::CollectionsEx
