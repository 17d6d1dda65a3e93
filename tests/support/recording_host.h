#pragma once

#include <string>
#include <vector>

#include "store/store_loader.h"

namespace zizu::test {

// Records what the loading asks of its window.
class RecordingHost : public LoadHost {
 public:
  void ShowMessage(const std::string& text) override {
    messages.push_back(text);
    events.push_back(text);
  }
  void RequestClose() override {
    ++closeRequests;
    events.push_back("<close>");
  }

  std::vector<std::string> messages;
  int closeRequests = 0;
  std::vector<std::string> events;  // the messages and "<close>" in the order asked
};

}  // namespace zizu::test
