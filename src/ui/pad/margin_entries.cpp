#include "ui/pad/margin_entries.h"

#include <string>

#include "pad/stanza_language.h"
#include "ui/pad/editor.h"
#include "ui/pad/pad_metre.h"

namespace zizu::ui {

QTextDocument* MarginEntries::MarginDocument() const { return text_->document(); }

QFont MarginEntries::MarginFont() const { return text_->font(); }

QTextBlock MarginEntries::FirstShownBlock() const { return text_->FirstShownBlock(); }

QRectF MarginEntries::ShownRect(const QTextBlock& block) const { return text_->ShownRect(block); }

QString MarginEntries::MarginTag(const QTextBlock& block) const {
  if (!text_->eachStanza() || !MarginLine(block).hasWords ||
      MarginLine(block.previous()).hasWords) {
    return {};
  }
  return QString::fromStdU16String(std::u16string(LanguageTag(text_->LanguageOf(block))));
}

QString MarginEntries::Describe(int block, const VerseLine& line) {
  const QString number = QStringLiteral("Regel %1: ").arg(block + 1);
  if (!line.hasWords) return number + QStringLiteral("geen woorden");
  const QString letter = QString::fromStdU16String(line.letter);
  return number +
         (line.syllables == 1 ? QStringLiteral("1 lettergreep")
                              : QStringLiteral("%1 lettergrepen").arg(line.syllables)) +
         (letter == QStringLiteral("-") ? QStringLiteral(", geen rijm")
                                        : QStringLiteral(", rijm ") + letter);
}

QString MarginEntries::MarginDescription(int block, const VerseLine& line) const {
  QString said = Describe(block, line);
  const PadMetre* metre = text_->metre();
  if (metre != nullptr && metre->shown() && line.hasWords) {
    said += metre->Describe(text_->document()->findBlockByNumber(block));
  }
  return said;
}

MarginMetre MarginEntries::MarginMetreOf(const QTextBlock& block) const {
  const PadMetre* metre = text_->metre();
  return metre != nullptr && metre->shown() ? metre->EntryOf(block) : MarginMetre{};
}

}  // namespace zizu::ui
