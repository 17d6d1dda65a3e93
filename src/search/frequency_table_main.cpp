// Makes the frequency table from a lexicon at build time: zizu_frequency_table LEXICON TABLE.
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>

#include "search/word_frequencies.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "gebruik: zizu_frequency_table LEXICON TABEL\n";
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in) {
      std::cerr << "Het lexicon \"" << argv[1] << "\" kan niet worden gelezen.\n";
      return 1;
    }
    const std::string table = zizu::MakeFrequencyTable(bytes.view(), argv[1]);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << table;
    out.close();
    if (!out) {
      std::cerr << "De tabel \"" << argv[2] << "\" kan niet worden geschreven.\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
