#pragma once

#include <cstddef>
#include <unordered_set>
#include <vector>

namespace zizu {

// The lines of a text that wait for a check, by number: put in as they are typed, moved with the
// lines added or taken away above them, then queued in order and taken from the front a chunk at
// a time, so that a long text is checked slice by slice.
class PendingLines {
 public:
  // For a text of `lineCount` lines.
  explicit PendingLines(int lineCount = 0) : lineCount_(lineCount) {}

  void Add(int line) { pending_.insert(line); }
  bool Contains(int line) const { return pending_.contains(line); }
  // No longer waiting (checked with its stanza).
  void Remove(int line) { pending_.erase(line); }
  // Nothing waits and nothing is queued.
  void Clear();
  // `moved` lines were added (more than 0) or taken away (less than 0) just after line `at`: the
  // waiting and queued lines below move with them, and those taken away are forgotten.
  void Shift(int at, int moved);
  // Lines `first` to `last` (to the end for a `last` below 0; none for a `first` below 0) were
  // changed, and the text has `lineCount` lines now: the lines below move by as many as were
  // added or taken away (Shift), and the lines changed wait.
  void Edited(int first, int last, int lineCount);
  // Queues every waiting line in order.
  void QueueAll();
  // The queued lines not yet taken.
  std::size_t Queued() const { return queue_.size() - queueAt_; }
  // Takes up to `chunk` lines from the front of the queue and gives those of them that still
  // wait and are below `lineCount`, no longer waiting; the queue is emptied once all are taken.
  std::vector<int> TakeChunk(std::size_t chunk, int lineCount);

 private:
  int lineCount_;  // the text's lines at the last edit
  std::unordered_set<int> pending_;
  std::vector<int> queue_;   // of the waiting lines, in order
  std::size_t queueAt_ = 0;  // the next line of queue_
};

}  // namespace zizu
