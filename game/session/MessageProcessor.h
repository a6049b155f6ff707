#pragma once
// Every text received on any table's connection passes through here, one text per table per frame,
// on the main thread: the keep-alive texts are set apart, game messages that arrive before the
// table's connection is established are dropped, and each message is read into its record, stamped
// with the table id and handed on by the record's signal. After a message has been handled, the
// request that waited for that reply is struck from the table's pending list.
//
// A text that cannot be read (not JSON, not an object, a member of the wrong type or out of its
// integer range) is logged and dropped before any signal, and the pending entry stays. An error
// thrown by a listener or bound command reaches the caller (the socket component) and the pending
// entry stays as well.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/Injectable.h"
#include "game/protocol/FrameReader.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Networking {

namespace detail {

template <class S>
struct SignalField {
  template <class Owner>
  explicit SignalField(Owner* owner) : signal(owner) {}
  VantrelGames::IOC::InjectSignal<S> signal;
};

template <class List>
struct SignalFields;

// One injected field per signal of the list.
template <class... S>
struct SignalFields<SignalList<S...>> : SignalField<S>... {
  template <class Owner>
  explicit SignalFields(Owner* owner) : SignalField<S>(owner)... {}

  template <class T>
  T* Get() const {
    return static_cast<const SignalField<T>&>(*this).signal.Get();
  }
};

}  // namespace detail

class MessageProcessor : public VantrelGames::BaseBehaviour {
public:
  // The bare keep-alive texts: the client sends Ping, the server answers Pong.
  static constexpr std::string_view Ping = "ping";
  static constexpr std::string_view Pong = "pong";

  void OnCreate() override;
  void OnDestroy() override;

  void OnMessage(const std::string& text, int64_t tableId);
  // Strikes the request waiting for reply `id` from the table's pending list, when both exist.
  void UpdatePacketList(const std::string& id, int64_t tableId);

private:
  // Handles one message of the dispatch table; false when its record could not be read.
  using Handler = bool (*)(MessageProcessor&, const ReceivedFrame&, const std::string& text, int64_t tableId);
  struct Row {
    std::string_view id;
    Handler handler;  // null: the message is accepted and nothing is dispatched
  };
  static const Row kRows[];

  template <class Record, class Sig>
  static bool Common(MessageProcessor& self, const ReceivedFrame& frame, const std::string& text, int64_t tableId);
  template <class Sig>
  static bool TableIdOnly(MessageProcessor& self, const ReceivedFrame& frame, const std::string& text, int64_t tableId);
  static bool ProcessInit(MessageProcessor& self, const ReceivedFrame& frame, const std::string& text, int64_t tableId);
  static bool ProcessConnectionClose(MessageProcessor& self, const ReceivedFrame& frame, const std::string& text,
                                     int64_t tableId);
  static bool ProcessTabeleFull(MessageProcessor& self, const ReceivedFrame& frame, const std::string& text,
                                int64_t tableId);
  static bool ProcessWaitingPlayers(MessageProcessor& self, const ReceivedFrame& frame, const std::string& text,
                                    int64_t tableId);
  static bool ProcessTournamentRanking(MessageProcessor& self, const ReceivedFrame& frame, const std::string& text,
                                       int64_t tableId);

  template <class Sig, class... V>
  void Dispatch(const V&... values) {
    if (Sig* signal = mSignals.Get<Sig>()) signal->Dispatch(values...);
  }
  SocketModelBase* Session(int64_t tableId) const;
  // The readable name of a message id, or the id itself.
  static std::string ReadableName(const std::string& id);

  std::unordered_map<std::string, Handler> _cmdMapping;

  VantrelGames::IOC::InjectModel<SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectSignal<SigSocketCommunication> mSigSocketCommunication{this};
  VantrelGames::IOC::InjectSignal<SigOnRecievePong> mSigOnRecievePong{this};
  detail::SignalFields<MessageSignals> mSignals{this};
};

}  // namespace PelorinGames::Networking
