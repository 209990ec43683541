#pragma once

#include <QList>
#include <QMimeData>
#include <QUrl>
#include <QVariantMap>

#include <optional>

// What the strip takes from a drag, and what a tile offers to one. Drags come
// as text/uri-list (XDND); the shelf parks references to local files only.
namespace ShelfDrop {

inline constexpr char uriList[] = "text/uri-list";

// Whether a drag carries a URI list at all.
bool carriesFiles(const QMimeData& data);

// The local files of the drag's URI list, in order. A remote URL (http, smb,
// sftp, or file:// on another host), a comment and a line that is no URL are
// skipped, so nothing reaches the network when a file is sized or revealed.
QList<QUrl> localFiles(const QMimeData& data);

// The action a drop is taken with: always a copy of references. Under XDND a
// source deletes its original after an accepted move, and the shelf would
// then hold a reference to nothing. A source that allows no copy is refused
// (nothing), as the toolkit would otherwise answer it with its own move.
std::optional<Qt::DropAction> action(Qt::DropActions possible);

// What dragging a parked file out offers, as the views' drags take it (MIME
// type to text): its URL as a URI list and as text.
QVariantMap offer(const QUrl& file);

}  // namespace ShelfDrop
