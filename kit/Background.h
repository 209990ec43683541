#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>

#include <type_traits>
#include <utility>

// Hands `done` back to the main thread, called only if `owner` still exists
// then. Safe to call from any thread; `weak` must have been made on the main thread.
template <class Owner, class Done>
void postToMain(QPointer<Owner> weak, Done done) {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [weak = std::move(weak), done = std::move(done)]() mutable {
        if (Owner* owner = weak.data()) done(owner);
      },
      Qt::QueuedConnection);
}

// Runs `work` on the thread pool and hands its result to `done(owner, result)` on
// the main thread, holding the owner weakly: a job that outlives its owner is
// dropped quietly. Call on the main thread.
template <class Owner, class Work, class Done>
void runInBackground(Owner* owner, Work work, Done done, QThreadPool* pool = QThreadPool::globalInstance()) {
  QPointer<Owner> weak(owner);
  pool->start([weak, work = std::move(work), done = std::move(done)]() mutable {
    using Result = std::invoke_result_t<Work&>;
    if constexpr (std::is_void_v<Result>) {
      work();
      postToMain(weak, [done = std::move(done)](Owner* o) mutable { done(o); });
    } else {
      Result result = work();
      postToMain(weak, [done = std::move(done), result = std::move(result)](Owner* o) mutable {
        done(o, std::move(result));
      });
    }
  });
}
