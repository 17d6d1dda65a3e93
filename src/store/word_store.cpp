#include "store/word_store.h"

#include <sys/mman.h>

#include <new>

namespace zizu {

void* ZeroedPages(std::size_t bytes) {
  void* pages = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) throw std::bad_alloc();
  // Only a hint: without large pages the table works the same, only filling it costs more.
  ::madvise(pages, bytes, MADV_HUGEPAGE);
  return pages;
}

void FreeTable::operator()(void* table) const { ::munmap(table, bytes); }

std::int32_t CountForms(const WordStore& store) {
  std::int32_t count = 0;
  for (std::int32_t k = 1; k <= store.index; ++k) {
    const WordEntry& entry = store.lijst[k];
    count += !entry.headword.Empty();
    count += !entry.form1.Empty();
    count += !entry.form2.Empty();
  }
  return count;
}

}  // namespace zizu
