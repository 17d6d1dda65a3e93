#include "pad/pending_lines.h"

#include <algorithm>

namespace zizu {

void PendingLines::Clear() {
  pending_.clear();
  queue_.clear();
  queueAt_ = 0;
}

void PendingLines::Shift(int at, int moved) {
  if (moved == 0) return;
  auto shifted = [at, moved](int line) {
    if (line <= at) return line;
    return moved < 0 && line <= at - moved ? -1 : line + moved;  // -1: a line taken away
  };
  if (!pending_.empty()) {
    std::unordered_set<int> lines;
    lines.reserve(pending_.size());
    for (int line : pending_) {
      if (const int now = shifted(line); now >= 0) lines.insert(now);
    }
    pending_ = std::move(lines);
  }
  for (int& line : queue_) line = shifted(line);
}

void PendingLines::Edited(int first, int last, int lineCount) {
  if (const int moved = lineCount - lineCount_; moved != 0) {
    lineCount_ = lineCount;
    Shift(first >= 0 ? first : lineCount, moved);
  }
  if (first < 0) return;
  const int end = last >= 0 ? std::min(last, lineCount - 1) : lineCount - 1;
  for (int line = first; line <= end; ++line) pending_.insert(line);
}

void PendingLines::QueueAll() {
  queue_.assign(pending_.begin(), pending_.end());
  std::sort(queue_.begin(), queue_.end());
  queueAt_ = 0;
}

std::vector<int> PendingLines::TakeChunk(std::size_t chunk, int lineCount) {
  std::vector<int> lines;
  for (const std::size_t end = std::min(queueAt_ + chunk, queue_.size()); queueAt_ < end;) {
    const int line = queue_[queueAt_++];
    if (line >= 0 && line < lineCount && pending_.erase(line) != 0) lines.push_back(line);
  }
  if (queueAt_ == queue_.size()) {
    queue_.clear();
    queueAt_ = 0;
  }
  return lines;
}

}  // namespace zizu
