// The pad's language selector and its spelling check.

#include "ui/pad/language_choice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QToolBar>
#include <algorithm>

#include "store/language.h"
#include "ui/common/guarded.h"
#include "ui/pad/editor.h"
#include "ui/pad/pad_settings.h"
#include "ui/pad/spelling_highlighter.h"

namespace zizu::ui {

namespace {

// The dialect, Dutch, then each stanza in its own (the default).
constexpr int kDialectIndex = 0;
constexpr int kAutomaticIndex = 2;

}  // namespace

LanguageChoice::LanguageChoice(PadEdit* text, QToolBar* bar, QObject* parent)
    : QObject(parent), text_(text) {
  bar->addSeparator();
  auto* label = new QLabel(QStringLiteral(" Taal: "), bar);
  bar->addWidget(label);
  box = new QComboBox(bar);
  box->addItems({QString::fromUtf16(kDialectLabel.data(), kDialectLabel.size()),
                 QString::fromUtf16(kDutchLabel.data(), kDutchLabel.size()),
                 QStringLiteral("Automatisch")});
  box->setAccessibleName(QStringLiteral("Taal"));
  box->setAccessibleDescription(
      QStringLiteral("De taal van de lettergrepen en van de rijmwoorden"));
  label->setBuddy(box);
  bar->addWidget(box);
  connect(box, &QComboBox::currentIndexChanged, this, GuardedSlot(this, &LanguageChoice::Change));
  bar->addSeparator();
  spellingBox = new QCheckBox(QStringLiteral("Spelling"), bar);
  spellingBox->setChecked(true);
  spellingBox->setAccessibleName(QStringLiteral("Spelling"));
  spellingBox->setAccessibleDescription(
      QStringLiteral("Onderstreept de woorden die het woordenboek niet kent"));
  bar->addWidget(spellingBox);
}

SpellingHighlighter* LanguageChoice::StartSpelling(const WordStore& store) {
  spelling_ = new SpellingHighlighter(store, text_);
  if (text_->eachStanza()) {
    spelling_->SetEachStanza();
  } else {
    spelling_->SetLanguage(text_->lines().language());
  }
  connect(spelling_, &SpellingHighlighter::stanzaLanguagesChanged, this,
          &LanguageChoice::languagesChanged);
  connect(spelling_, &SpellingHighlighter::underlinesChanged, text_,
          GuardedSlot([this] { text_->cursorLine().Describe(); }));
  spelling_->SetEnabled(spellingBox->isChecked());
  connect(spelling_, &SpellingHighlighter::notice, this, &LanguageChoice::notice);
  connect(spellingBox, &QCheckBox::toggled, this, GuardedSlot([this](bool on) {
            spelling_->SetEnabled(on);
            PadSettings().setValue(QStringLiteral("spelling"), on);
          }));
  return spelling_;
}

void LanguageChoice::Change() {
  if (box->currentIndex() == kAutomaticIndex) {
    text_->SetEachStanza();
    if (spelling_ != nullptr) spelling_->SetEachStanza();
  } else {
    text_->SetLanguage(box->currentIndex() == kDialectIndex ? Language::Dialect : Language::Dutch);
    if (spelling_ != nullptr) spelling_->SetLanguage(text_->lines().language());
  }
  emit languagesChanged();
  PadSettings().setValue(QStringLiteral("taal"), box->currentIndex());
}

void LanguageChoice::Restore() {
  QSettings settings = PadSettings();
  box->setCurrentIndex(
      std::clamp(settings.value(QStringLiteral("taal"), kAutomaticIndex).toInt(), 0, 2));
  spellingBox->setChecked(settings.value(QStringLiteral("spelling"), true).toBool());
  Change();
}

void LanguageChoice::Remember() const {
  PadSettings().setValue(QStringLiteral("taal"), box->currentIndex());
}

}  // namespace zizu::ui
