#include "store/word_store.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace zizu {

namespace {

// Under AddressSanitizer the tables come from the heap, where every access beyond a table's end is
// caught; pages from mmap are not watched.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCheckedHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kCheckedHeap = true;
#else
constexpr bool kCheckedHeap = false;
#endif
#else
constexpr bool kCheckedHeap = false;
#endif

}  // namespace

void* ZeroedPages(std::size_t bytes) {
  if constexpr (kCheckedHeap) {
    void* table = std::calloc(1, bytes);
    if (table == nullptr) throw std::bad_alloc();
    return table;
  }
  void* pages = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) throw std::bad_alloc();
  // Only a hint: without large pages the table works the same, only filling it costs more.
  ::madvise(pages, bytes, MADV_HUGEPAGE);
  return pages;
}

void FreeTable::operator()(void* table) const {
  if constexpr (kCheckedHeap) {
    std::free(table);
  } else {
    ::munmap(table, bytes);
  }
}

std::int32_t CountForms(const WordStore& store) {
  std::int32_t count = 0;
  for (std::int32_t k = 1; k <= store.wordCount; ++k) {
    const WordEntry& entry = store.words[k];
    count += !entry.headword.Empty();
    count += !entry.form1.Empty();
    count += !entry.form2.Empty();
  }
  return count;
}

}  // namespace zizu
