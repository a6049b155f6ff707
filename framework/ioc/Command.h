#pragma once
// Commands: small units of work that a signal's command sequence runs, one after another, after the
// signal's listeners. A command gets its inputs by injection (see Injectable.h), never as arguments,
// and ends each run with exactly one Release (success) or Abort (failure), at once or later:
//
//   class CmdLoadCards : public Command {
//     InjectParameter<int64_t> mTableId{this};
//     void Execute() override { ...; Release(); }
//   };
//
// Commands are owned by their sequence through shared pointers. A command whose work goes on after
// Execute has returned (a frame-stepped task, a web request) keeps itself alive for that work with
// shared_from_this(): a not-pooled run's instances, or those of a torn-down binder, may otherwise
// go before the work ends.
#include <concepts>
#include <memory>
#include <typeinfo>

#include "engine/core/Delegate.h"
#include "framework/ioc/Injectable.h"

namespace VantrelGames::IOC {

class AbstractCommand : public Injectable, public std::enable_shared_from_this<AbstractCommand> {
public:
  using Callback = engine::Delegate<void(AbstractCommand&)>;

  AbstractCommand() = default;

  // Set by the sequence that started the command; called by Release and Abort.
  Callback OnRelease;
  Callback OnAbort;

  // Clears both flags (the start of a run).
  virtual void PerformExecution();
  // Clears both flags; offered to commands that can be undone.
  virtual void PerformRevertion();

protected:
  // Once per run: sets the released flag and tells the sequence.
  void Release();
  // Once per run: sets the aborted flag, tells the sequence, then releases.
  void Abort();

  bool isReleased() const { return mIsReleased; }
  bool isAborted() const { return mIsAborted; }

private:
  void ClearFlags() {
    mIsReleased = false;
    mIsAborted = false;
  }

  bool mIsReleased = false;
  bool mIsAborted = false;
};

class Command : public AbstractCommand {
public:
  // Clears both flags, then runs Execute.
  void PerformExecution() override;

protected:
  // The command's work. The default releases at once.
  virtual void Execute();
};

// One command of a sequence: its class (to make fresh instances) and the instance in use. An empty
// slot starts nothing.
struct CommandSlot {
  const std::type_info* type = nullptr;
  std::shared_ptr<AbstractCommand> (*create)() = nullptr;
  std::shared_ptr<AbstractCommand> instance;

  template <class T>
    requires std::derived_from<T, AbstractCommand> && std::default_initializable<T>
  static CommandSlot New() {
    CommandSlot slot{&typeid(T), [] { return std::shared_ptr<AbstractCommand>(std::make_shared<T>()); }, nullptr};
    slot.instance = slot.create();
    return slot;
  }

  // A new instance of the same class; an empty slot gives an empty slot.
  CommandSlot Fresh() const {
    if (create == nullptr) return {};
    return CommandSlot{type, create, create()};
  }

  explicit operator bool() const { return instance != nullptr; }
};

}  // namespace VantrelGames::IOC
