#include <libpq-fe.h>
#include <poll.h>

#include <chrono>
#include <memory>
#include <unordered_map>

#include "engine/base/Log.h"
#include "server/database/Batches.h"
#include "server/database/Heartbeat.h"
#include "server/database/Joining.h"
#include "server/database/Order.h"

// Every process LISTENs on one channel, and publishes its changes in batches that take their places in one
// order (see `Batches`). Each applies every batch in the order of the places, which is that of the commits
// and the same for all, and never one after a gap: a place that it has not seen, because a notification
// was missed while its connection was down, it first reads from the record of recent changes. Where that
// record cannot fill the gap, the process gives up what it holds and joins again as a new one (`Joining`),
// and the others write what its connections left behind, as for a process taken for dead (`Heartbeat`).
namespace tavomi::server {
namespace {

using Connection = std::unique_ptr<PGconn, void (*)(PGconn*)>;
using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;

class SharedOrder final : public Order {
  using Clock = std::chrono::steady_clock;

 public:
  SharedOrder(const Options& options, Sql& storage, OrderHost host)
      : storage_(storage), host_(std::move(host)), connectionString_(options.database), heartbeat_(options) {
    storage_.Atomically([&] {
      storage_.Run("SELECT pg_advisory_xact_lock(7453)");
      for (const char* statement : Heartbeat::Tables()) storage_.Run(statement);
      for (const char* statement : Batches::Tables()) storage_.Run(statement);
      Batches::Start(storage_);
    });
    if (!Attach()) throw std::runtime_error("PostgreSQL: " + lastError_);
    // A process that starts serves once it holds what the others do.
    while (joining_) {
      pollfd socket{PQsocket(connection_.get()), POLLIN, 0};
      poll(&socket, 1, 100);
      if (!Receive()) throw std::runtime_error(lastError_);
      if (joining_ && joining_->Overdue()) AskNext();
      if (!attached_) throw std::runtime_error(lastError_);
    }
  }

  ~SharedOrder() override {
    // A process that stops hands over at once what its connections leave behind, rather than be taken for
    // dead some seconds later.
    if (!attached_ || process_ == 0) return;
    try {
      Heartbeat::TakeForDead(storage_, process_, [&](std::int64_t process) { TellGone(process); });
    } catch (const std::exception& error) {
      log::Error("Cannot tell the other processes that this one stops: {}", error.what());
    }
  }

  std::int64_t Process() const override { return process_; }
  bool Shared() const override { return true; }
  bool Leads() const override { return leads_; }

  Outcome Publish(Change change) override {
    // The end of a connection must reach the others, or nobody would write what it leaves behind: it is
    // sent again after a while away, until it has come back.
    if (change.kind == Change::Kind::Disconnect) ending_.insert_or_assign(change.session, change);
    if (!attached_) throw kFailed;
    change.process = process_;
    change.ticket = ++tickets_;
    std::string text = Encode(change);
    // A notification is a text, which ends at a zero byte.
    Require(text.find('\0') == std::string::npos, kInvalid);
    batches_.Queue(std::move(text), change.ticket);
    Flush();
    return Awaited{[this, ticket = change.ticket, generation = generation_](auto answer) {
      if (generation != generation_) {
        const bool sent = ticket <= batches_.LastSent();
        return answer([sent]() -> Json { throw sent ? kUnknownOutcome : kFailed; });
      }
      waiting_.emplace(ticket, Waiting{std::move(answer), false});
    }};
  }

  Outcome AnnouncedEverywhere(std::int64_t ticket, Json answer) override {
    return WhenEverywhere(Announced(ticket, std::move(answer)));
  }

  Outcome Settled() override {
    if (!attached_) throw kFailed;
    // What the record holds now, this process included: a change placed already may be on its way yet.
    const std::int64_t place = storage_.Integer("SELECT place FROM memory_order");
    return Awaited{[this, place](auto answer) {
      everywhere_.push_back({place, [answer] { answer([] { return Json(); }); }});
      AnswerEverywhere();
    }};
  }

  std::int64_t Announce(Sql& sql, const Change& stored) override {
    Change change = stored;
    change.process = process_;
    change.ticket = ++tickets_;
    const std::string text = Encode(change);
    Require(text.find('\0') == std::string::npos, kInvalid);
    // Without a place, the write is not made: nobody would hear of it in its turn.
    if (process_ == 0 || Batches::Place(sql, process_, text) == 0) throw kFailed;
    return change.ticket;
  }

  Outcome Announced(std::int64_t ticket, Json answer) override {
    return Awaited{[this, ticket, answer = std::move(answer)](auto done) {
      // The write is on the disk: once this process has applied it, or has given up what it holds, its
      // request has succeeded.
      waiting_.emplace(ticket, Waiting{[done = std::move(done), answer](const Awaited::Finish& finish) {
                                         done([finish, answer] {
                                           finish();
                                           return answer;
                                         });
                                       },
                                       true});
    }};
  }

  std::int64_t AtOnePlace(Sql& sql, const std::function<void()>& read) override {
    std::int64_t place = 0;
    // The transactions that take places commit one after the other, in the order of their places: so one
    // snapshot holds every write up to a place, and none after it.
    sql.InOneSnapshot([&] {
      place = sql.Integer("SELECT place FROM memory_order");
      read();
    });
    return place;
  }

  void Sweep() override {
    try {
      if (!attached_) {
        if (Attach()) log::Info("Back in step with the other processes, as process {}", process_);
        return;
      }
      if (broken_) return Lose(lastError_);
      if (joining_ && joining_->Overdue()) AskNext();
      if (!attached_) return;
      if (!Heartbeat::Beat(storage_, process_, applied_)) {
        // The others took this process for dead and wrote what its connections left behind.
        return Lose("the others took this process for dead", true);
      }
      const auto dead = heartbeat_.TakeDead(storage_, [&](std::int64_t process) { TellGone(process); });
      for (const std::int64_t process : dead)
        log::Warning("Process {} has stopped answering; its connections have ended", process);
      AnswerEverywhere();
      leads_ = Heartbeat::Leads(storage_, process_);
      if (leads_) Prune();
    } catch (const std::exception& error) {
      log::Error("Cannot keep in step with the other processes: {}", error.what());
    } catch (const Refusal&) {
    }
  }

 private:
  struct Waiting {
    std::function<void(Awaited::Finish)> answer;
    /// A stored write, which has been made whatever becomes of this process's connection for the order.
    bool stored;
  };
  /// An answer that waits until every other process has applied the place.
  struct Everywhere {
    std::int64_t place;
    std::function<void()> answer;
  };

  /// `outcome`, once every other living process has applied the place at which this one answers it.
  Outcome WhenEverywhere(Outcome outcome) {
    auto* awaited = std::get_if<Awaited>(&outcome);
    if (!awaited) return outcome;
    return Awaited{[this, start = std::move(awaited->start)](auto answer) {
      start([this, answer = std::move(answer)](Awaited::Finish finish) {
        // Answered in its turn here, at the place just applied: the others have yet to reach it.
        try {
          finish();
        } catch (...) {
          return answer(std::move(finish));
        }
        everywhere_.push_back({applied_, [answer, finish] { answer(finish); }});
        AnswerEverywhere();
      });
    }};
  }

  /// Gives the answers whose place this process and every other living one have reached, by the places
  /// that the others beat with. One taken for dead has no row, and is not waited for.
  void AnswerEverywhere() {
    if (everywhere_.empty()) return;
    std::int64_t reached = 0;
    try {
      reached = storage_.Integer(
          "SELECT coalesce(min(coalesce(place, 0)), 9223372036854775807) FROM server_processes WHERE id != "
          "$1",
          process_);
    } catch (const std::exception& error) {
      return log::Error("Cannot read how far the other processes are: {}", error.what());
    }
    std::vector<std::function<void()>> ready;
    std::erase_if(everywhere_, [&](Everywhere& waiting) {
      if (waiting.place > reached || waiting.place > applied_) return false;
      ready.push_back(std::move(waiting.answer));
      return true;
    });
    for (const auto& answer : ready) answer();
  }

  /// Drops what no process needs any more, on a connection of its own and without waiting: a second's
  /// record of a busy order takes a while to delete, which the players would wait for.
  void Prune() {
    if (pruning_ && PQstatus(pruning_.get()) != CONNECTION_OK) pruning_.reset();
    if (!pruning_) {
      const char* keywords[] = {"connect_timeout", "dbname", nullptr};
      const char* values[] = {"5", connectionString_.c_str(), nullptr};
      pruning_.reset(PQconnectdbParams(keywords, values, 1));
      if (PQstatus(pruning_.get()) != CONNECTION_OK) {
        log::Error("Cannot clear the record of the order: {}", PQerrorMessage(pruning_.get()));
        pruning_.reset();
        return;
      }
      PQsetnonblocking(pruning_.get(), 1);
    }
    if (pruningBusy_) return;
    if (PQsendQuery(pruning_.get(), Heartbeat::Pruning()) == 0) {
      pruning_.reset();
      return;
    }
    pruningBusy_ = true;
    WatchPruning();
  }

  void WatchPruning() {
    host_.workers.WhenReadable(PQsocket(pruning_.get()), [this] {
      PGconn* connection = pruning_.get();
      if (!connection) return;
      if (PQconsumeInput(connection) == 0) {
        pruningBusy_ = false;
        pruning_.reset();
        return;
      }
      while (PQisBusy(connection) == 0) {
        Result result(PQgetResult(connection), PQclear);
        if (!result) {
          pruningBusy_ = false;
          return;
        }
        if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
          log::Error("Cannot clear the record of the order: {}", PQresultErrorMessage(result.get()));
      }
      WatchPruning();
    });
  }

  /// Connects, makes this process known, and fills what it missed meanwhile, or asks for a copy of what the
  /// others hold; false when PostgreSQL is away.
  bool Attach() {
    Connection connection(nullptr, PQfinish);
    const char* keywords[] = {"connect_timeout", "dbname", nullptr};
    const char* values[] = {"5", connectionString_.c_str(), nullptr};
    connection.reset(PQconnectdbParams(keywords, values, 1));
    if (PQstatus(connection.get()) != CONNECTION_OK) {
      lastError_ = PQerrorMessage(connection.get());
      return false;
    }
    // Listening first: whatever commits from now on comes as a notification, and whatever committed
    // before is in the record.
    // A process that has applied another's sign-out says so on a channel of its own.
    Result listening(PQexec(connection.get(), "LISTEN tavomi; LISTEN tavomi_reached"), PQclear);
    if (PQresultStatus(listening.get()) != PGRES_COMMAND_OK) {
      lastError_ = PQresultErrorMessage(listening.get());
      return false;
    }
    PQsetnonblocking(connection.get(), 1);
    connection_ = std::move(connection);
    batches_.Reset();
    try {
      // After a crash of PostgreSQL, the order starts again, as every process joins again as a new one.
      Batches::Start(storage_);
      const std::string epoch = Batches::Epoch(storage_);
      if (process_ != 0 && epoch != epoch_) {
        // The numbers of processes start again too: this one's may be another's by now.
        log::Warning("PostgreSQL has lost the order of the processes; process {}'s connections end",
                     process_);
        Forget();
      }
      epoch_ = epoch;
      if (process_ != 0 && AwayTooLong()) {
        Heartbeat::TakeForDead(storage_, process_, [&](std::int64_t process) { TellGone(process); });
        Forget();
      }
      // Back after a while away, its heartbeat is as old as the time away: it beats at once, so that nobody
      // takes it for dead now that it has come back.
      const bool known = process_ != 0 && Heartbeat::Beat(storage_, process_, applied_);
      if (process_ != 0 && !known) {
        // The others took it for dead while it was away, and wrote what its connections left behind.
        log::Warning("The others took process {} for dead while it was away; its connections end", process_);
        Forget();
      }
      if (!known) process_ = Heartbeat::Enter(storage_);
      if (process_ == 0) throw std::runtime_error("PostgreSQL gave this process no number");
      // A process lives as long as its connection for the order does: PostgreSQL sees at once when the
      // process was killed, while its heartbeat would take seconds to go stale.
      const std::string named =
          fmt::format("SELECT set_config('application_name', 'tavomi-server {}', false)", process_);
      Result result(PQexec(connection_.get(), named.c_str()), PQclear);
      if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        throw std::runtime_error(PQresultErrorMessage(result.get()));
      attached_ = true;
      if (holds_) {
        // What the lost connection sent either committed, and is in the record, or never will.
        EndLostBackend();
        if (!CatchUp(0)) {
          GiveUp();
          givingUp_ = false;
          connection_.reset();
          attached_ = false;
          log::Error("Out of step with the other processes ({}); joining them again", lastError_);
          Forget();
          return Attach();
        }
        SettleUnheard();
      } else {
        Answer(true);
        // What it missed would not tell it what it never had: it takes a copy.
        applied_ = storage_.Integer("SELECT place FROM memory_order");
        tries_ = 0;
        Ask();
      }
    } catch (const std::exception& error) {
      lastError_ = error.what();
      connection_.reset();
      attached_ = false;
      return false;
    }
    lostAt_.reset();
    Watch();
    auto ending = ending_;
    for (auto& [session, change] : ending) Publish(std::move(change));
    return true;
  }

  /// Whether this process has been away from PostgreSQL for longer than the others wait for one that is
  /// cut off, which it then takes itself for dead for: from the end of its connection for the order to
  /// now, less whatever of it PostgreSQL itself was away.
  bool AwayTooLong() {
    if (!lostAt_) return false;
    const auto away = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - *lostAt_);
    const std::int64_t up =
        storage_.Integer("SELECT (extract(epoch FROM now() - pg_postmaster_start_time()) * 1000)::bigint");
    const std::int64_t counted = std::min<std::int64_t>(away.count(), up);
    if (counted <= heartbeat_.AwayMilliseconds()) return false;
    log::Warning("Process {} was away from PostgreSQL for {} ms; its connections end", process_, counted);
    return true;
  }

  /// Asks the earliest living process for a copy; with none, this one starts empty.
  void Ask() {
    const std::int64_t source = heartbeat_.Earliest(storage_, process_);
    if (source == 0) {
      joining_.reset();
      holds_ = true;
      return;
    }
    ++tries_;
    joining_.emplace(process_, source);
    batches_.QueueFirst(joining_->Request());
    Flush();
  }

  /// The source has not given a copy in time: it is taken for dead, and the next one asked.
  void AskNext() {
    const std::int64_t source = joining_->Source();
    log::Warning("Process {} has not given a copy of what it holds; taking it for dead", source);
    Heartbeat::TakeForDead(storage_, source, [&](std::int64_t process) { TellGone(process); });
    // The next copy holds what has come since the last request.
    for (const Change& change : joining_->TakeHeld()) Settle(change);
    if (tries_ >= Joining::kTries) return Lose("no other process gave a copy of what it holds");
    Ask();
  }

  /// Tells every process, in the transaction of `storage_`, that `process` has died.
  void TellGone(std::int64_t process) {
    Change gone{Change::Kind::Gone, process_};
    gone.session = process;
    if (Batches::Place(storage_, 0, Encode(gone)) == 0) throw std::runtime_error("The order has been lost");
  }

  void Watch() {
    host_.workers.WhenReadable(PQsocket(connection_.get()), [this, generation = generation_] {
      if (generation != generation_ || !attached_) return;
      if (!Receive()) return Lose(lastError_, givingUp_);
      Watch();
    });
  }

  /// Reads what has come: the end of the transaction under way, and notifications. False when the
  /// connection has been lost, or this process is out of step.
  bool Receive() {
    if (broken_) return false;
    PGconn* connection = connection_.get();
    if (PQconsumeInput(connection) == 0) {
      lastError_ = PQerrorMessage(connection);
      return false;
    }
    if (!batches_.Collect(connection, lastError_)) return false;
    while (PGnotify* notification = PQnotifies(connection)) {
      const std::string payload = notification->extra;
      const bool reached = std::string_view(notification->relname) == "tavomi_reached";
      PQfreemem(notification);
      if (reached) continue;
      std::string error;
      // What cannot be read leaves a gap, which the record fills.
      auto batch = batches_.Take(payload, error);
      if (!error.empty()) log::Error("{}", error);
      if (batch && !Arrive(*batch)) return false;
    }
    Flush();
    if (std::exchange(beatSoon_, false)) {
      try {
        storage_.Atomically([&] {
          Heartbeat::Beat(storage_, process_, applied_);
          storage_.Run("SELECT pg_notify('tavomi_reached', '')");
        });
      } catch (const std::exception& error) {
        log::Error("Cannot tell how far this process is: {}", error.what());
      }
    }
    AnswerEverywhere();
    return PQstatus(connection) == CONNECTION_OK;
  }

  /// Applies a batch in its place, after what came before it. False when this process is out of step.
  bool Arrive(const Placed& batch) {
    if (joining_ && !joining_->Asked()) {
      // What comes before its request is in the copy.
      applied_ = batch.place;
      return Apply(batch);
    }
    if (batch.place <= applied_) return true;
    if (batch.place > applied_ + 1 && !CatchUp(batch.place - 1)) return GiveUp();
    applied_ = batch.place;
    return Apply(batch);
  }

  /// Applies from the record every batch after the last applied, up to `until` or, where that is 0, as far
  /// as the record goes. False when the record cannot fill the gap.
  bool CatchUp(std::int64_t until) {
    std::vector<Placed> missed;
    {
      auto rows = storage_.Query(
          "SELECT place, changes FROM memory_changes WHERE place > $1 AND ($2 = 0 OR place <= $2) ORDER BY "
          "place",
          applied_, until);
      while (rows.Next()) missed.push_back({rows.Integer(0), rows.Text(1)});
    }
    if (until == 0 && missed.empty() && storage_.Integer("SELECT place FROM memory_order") < applied_)
      return false;
    for (const Placed& batch : missed) {
      if (batch.place != applied_ + 1) return false;
      applied_ = batch.place;
      if (!Apply(batch)) return false;
    }
    return until == 0 || applied_ == until;
  }

  /// A gap that the record cannot fill, after a crash of PostgreSQL or a long while away: this process gives
  /// up what it holds, and the others write what its connections left behind, as for one that has died.
  bool GiveUp() {
    lastError_ = fmt::format("a gap in the order after {} that the record cannot fill", applied_);
    givingUp_ = true;
    try {
      Heartbeat::TakeForDead(storage_, process_, [&](std::int64_t process) { TellGone(process); });
    } catch (const std::exception& error) {
      // Then the others take it for dead by its heartbeat, which it no longer beats under this number.
      log::Error("Cannot tell the other processes that this one gives up: {}", error.what());
    }
    return false;
  }

  bool Apply(const Placed& batch) {
    std::vector<Change> changes;
    if (!Decode(batch.text, changes)) {
      log::Error("The changes at {} could not be read", batch.place);
      return true;
    }
    for (Change& change : changes) {
      change.place = batch.place;
      Take(change);
    }
    return true;
  }

  void Flush() {
    if (!connection_ || batches_.InFlight()) return;
    // A batch that did not go takes its requests' answers with it: the connection is made again, and they
    // fail, at the next look at the socket or the next sweep at the latest.
    std::string error;
    if (!batches_.Send(connection_.get(), process_, error)) Break(error);
  }

  void Break(const std::string& why) {
    lastError_ = why;
    broken_ = true;
  }

  void Take(Change& change) {
    if (joining_) {
      const Joining::Step step = joining_->Take(change);
      if (step == Joining::Step::Held) return;
      // The copy holds what lives in memory, but this process's listeners of stored nodes hear of a
      // stored write only here.
      if (step == Joining::Step::Before && change.kind != Change::Kind::Stored) return Settle(change);
    }
    if (joining_ && change.kind != Change::Kind::Stored) {
      const std::int64_t source = joining_->Source();
      host_.restore(storage_.Text("SELECT copy FROM memory_copies WHERE process = $1 AND source = $2",
                                  process_, source));
      storage_.Run("DELETE FROM memory_copies WHERE process = $1", process_);
      auto held = joining_->TakeHeld();
      joining_.reset();
      holds_ = true;
      for (Change& next : held) Take(next);
      return;
    }
    if (change.kind == Change::Kind::Join) {
      if (change.text == std::to_string(process_)) GiveCopy(change.session);
      return;
    }
    if (change.kind == Change::Kind::Copied) return;
    // The process that signed out waits for every other to say that it has got this far.
    if (change.kind == Change::Kind::SignOut && change.process != process_) beatSoon_ = true;
    if (change.kind == Change::Kind::Disconnect && change.process == process_) ending_.erase(change.session);
    Awaited::Finish finish;
    try {
      finish = [result = host_.apply(change)] { return result; };
    } catch (const Refusal& refusal) {
      finish = [refusal]() -> Json { throw refusal; };
    } catch (const std::exception& error) {
      log::Error("A change could not be applied: {}", error.what());
      finish = []() -> Json { throw kFailed; };
    }
    if (change.process != process_ || change.ticket == 0) return;
    const auto waiting = waiting_.extract(change.ticket);
    if (waiting) waiting.mapped().answer(finish);
  }

  /// Answers the request of a change that the copy holds already, which this process has not applied: a
  /// stored write is made, and its listeners here hear of it with the copy; anything else took its turn,
  /// but whether it was refused there is not known here.
  void Settle(const Change& change) {
    if (change.process != process_ || change.ticket == 0) return;
    auto waiting = waiting_.extract(change.ticket);
    if (!waiting) return;
    if (waiting.mapped().stored) {
      waiting.mapped().answer([] { return Json(); });
    } else {
      waiting.mapped().answer([]() -> Json { throw kUnknownOutcome; });
    }
  }

  void GiveCopy(std::int64_t process) {
    try {
      storage_.Run(
          "INSERT INTO memory_copies VALUES ($1, $2, $3) ON CONFLICT (process, source) DO UPDATE SET copy = "
          "excluded.copy",
          process, process_, host_.copy());
    } catch (const std::exception& error) {
      return log::Error("Cannot give process {} a copy: {}", process, error.what());
    }
    Change copied{Change::Kind::Copied, process_};
    copied.session = process;
    batches_.QueueFirst(Encode(copied));
    Flush();
  }

  /// Answers the requests that wait: a stored write has been made; a change to memory that never went was
  /// not, and one that went may or may not have been kept. While this process stays in step, a stored write
  /// waits until it hears of it in its turn, which it does from the record once it is back.
  void Answer(bool stored, bool settles = false) {
    std::erase_if(waiting_, [&](auto& entry) {
      if (entry.second.stored && !stored) return false;
      // Once connected again, the record tells whether it was kept.
      if (settles && !entry.second.stored && entry.first <= batches_.LastSent()) return false;
      auto answer = std::move(entry.second.answer);
      if (entry.second.stored) {
        answer([] { return Json(); });
      } else if (entry.first <= batches_.LastSent()) {
        answer([]() -> Json { throw kUnknownOutcome; });
      } else {
        answer([]() -> Json { throw kFailed; });
      }
      return true;
    });
  }

  /// Ends the backend of the connection for the order that was lost, whose transaction may still be under
  /// way, so that the record holds all that it will ever hold of what that connection sent.
  void EndLostBackend() {
    if (lostBackend_ != 0) {
      storage_.Run(
          "SELECT pg_terminate_backend(pid, 1000) FROM pg_stat_activity "
          "WHERE pid = $1 AND application_name = $2",
          std::int64_t{lostBackend_}, fmt::format("tavomi-server {}", process_));
      lostBackend_ = 0;
    }
    settling_ = true;
  }

  /// After the record has been read: a change that was sent and is not in it was not kept.
  void SettleUnheard() {
    if (!std::exchange(settling_, false)) return;
    std::erase_if(waiting_, [&](auto& entry) {
      if (entry.second.stored) return false;
      auto answer = std::move(entry.second.answer);
      answer([]() -> Json { throw kFailed; });
      return true;
    });
  }

  /// Everything in memory is forgotten, and every connection ends: this process joins again as a new one.
  void Forget() {
    Answer(true);
    // Every connection of this process ends, and none serves anybody under what it held.
    for (const Everywhere& waiting : std::exchange(everywhere_, {})) waiting.answer();
    process_ = 0;
    applied_ = 0;
    holds_ = false;
    host_.reset();
    // Their ends have been written by the others.
    ending_.clear();
  }

  /// What the connection brought may be incomplete, and what this process sent may or may not have gone.
  void Lose(const std::string& why, bool takenForDead = false) {
    log::Error("Out of step with the other processes ({}); joining them again", why);
    if (!lostAt_ && process_ != 0) lostAt_ = Clock::now();
    attached_ = false;
    joining_.reset();
    batches_.Reset();
    if (connection_) lostBackend_ = PQbackendPID(connection_.get());
    connection_.reset();
    ++generation_;
    broken_ = false;
    givingUp_ = false;
    // One that was joining takes a copy again, which holds its stored writes already. But its listeners
    // may have missed stored writes meanwhile, which no copy tells: its connections end. One that holds what
    // the others do learns from the record whether what it sent was kept.
    const bool joining = !holds_;
    Answer(joining, !joining && !takenForDead);
    if (takenForDead) {
      Forget();
    } else if (joining) {
      host_.reset();
    }
    if (Attach()) {
      log::Info("Back in step with the other processes, as process {}", process_);
    } else {
      Retry(generation_,
            Clock::now() + std::chrono::milliseconds(heartbeat_.AwayMilliseconds()) + kRetryMore);
    }
  }

  /// Connects again soon after a loss rather than at the next sweep, up to `until`: how long this process was
  /// away decides whether it lives on, and a second's wait would count as being away.
  void Retry(int generation, Clock::time_point until) {
    host_.workers.After(kRetryMilliseconds, [this, alive = std::weak_ptr<int>(alive_), generation, until] {
      if (alive.expired() || generation != generation_ || attached_) return;
      if (Attach()) return log::Info("Back in step with the other processes, as process {}", process_);
      if (Clock::now() < until) Retry(generation, until);
    });
  }

  static constexpr int kRetryMilliseconds = 100;
  static constexpr auto kRetryMore = std::chrono::seconds(1);

  Sql& storage_;
  OrderHost host_;
  std::string connectionString_;
  Heartbeat heartbeat_;
  Batches batches_;
  Connection connection_{nullptr, PQfinish};
  Connection pruning_{nullptr, PQfinish};
  bool pruningBusy_ = false;
  std::string lastError_;
  std::int64_t process_ = 0;
  /// What the order is called in PostgreSQL, which a crash of it makes anew.
  std::string epoch_;
  /// When this process's connection for the order ended, while it is away.
  std::optional<Clock::time_point> lostAt_;
  /// The place in the order up to which this process has applied every change.
  std::int64_t applied_ = 0;
  /// Whether it holds what the others do, from a copy or from the start; then it fills a gap from the
  /// record, and otherwise it asks for a copy.
  bool holds_ = false;
  std::int64_t tickets_ = 0;
  int generation_ = 0;
  int tries_ = 0;
  bool attached_ = false;
  /// Set when a batch could not be sent.
  bool broken_ = false;
  bool givingUp_ = false;
  bool leads_ = false;
  std::optional<Joining> joining_;
  std::unordered_map<std::int64_t, Waiting> waiting_;
  std::vector<Everywhere> everywhere_;
  /// The backend of the connection for the order that was lost, until it has been ended.
  int lostBackend_ = 0;
  bool settling_ = false;
  bool beatSoon_ = false;
  /// The connections that have ended, by their number, until every process has learnt so.
  std::unordered_map<std::int64_t, Change> ending_;
  /// Gone with the order, for what waits on a timer.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace

std::unique_ptr<Order> PostgresOrder(const Options& options, Sql& storage, OrderHost host) {
  return std::make_unique<SharedOrder>(options, storage, std::move(host));
}

}  // namespace tavomi::server
