#include "store/word_store.h"

namespace zizu {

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
