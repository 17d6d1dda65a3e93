#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "pad/own_words.h"

namespace zizu::ui {

// The words the pad's spelling check takes as known beyond its dictionaries: the writer's own
// words, read again whenever their file changed (when asked, and when the text gets the focus),
// and the words "Negeren" was given for this session. The own words stay as read until Start:
// the checker is made with them on a thread of its own meanwhile.
class OwnWordsWatch : public QObject {
  Q_OBJECT

 public:
  enum class Change { OwnWords, Ignored };
  // `changed` follows each change of the words known; `notice` is given what to say in the
  // status line once (an own-words file that cannot be used or written). Focus-in events of
  // `edit` refresh the words.
  OwnWordsWatch(const std::filesystem::path& path, QObject* edit,
                std::function<void(Change)> changed, std::function<void(const QString&)> notice);

  const OwnWords& words() const { return own_; }
  // The checker made with the words is ready: from now on they may change. Says their problem.
  void Start();
  // Reads the own words again when their file changed since (only once started); true when it
  // did.
  bool Refresh();
  // "Toevoegen aan eigen woorden": `word` added to the own words' file as it stands now (words
  // added elsewhere meanwhile count here too). Only once started.
  void Add(const std::u16string& word);
  // "Negeren": `word` is not underlined for the rest of the session.
  void Ignore(const std::u16string& word);
  bool Ignored(std::u16string_view word) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Says the own words' problem, once as long as it stays the same.
  void ShowProblem();

  OwnWords own_;
  bool started_ = false;
  std::string shownProblem_;                    // the own words' problem last said
  std::unordered_set<std::u16string> ignored_;  // SpellingKey of the words "Negeren" was given
  // The editor, as its events name it: kept apart so that its events are told apart without
  // asking the editor, which may be in the middle of being destroyed.
  QObject* edit_;
  std::function<void(Change)> changed_;
  std::function<void(const QString&)> notice_;
};

}  // namespace zizu::ui
