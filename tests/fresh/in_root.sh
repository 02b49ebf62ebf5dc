#!/usr/bin/env bash
# Runs a command as root inside an unpacked Debian root, the way a login
# shell on that system would see it, with /dev, /proc and /sys, the host's
# name servers for apt, and the apt download cache CACHE.
#   in_root.sh [--offline] ROOT CACHE COMMAND...
# The mounts live in a mount namespace of the command's own and every process
# in a PID namespace of its own: when the command ends or this script is
# killed, the kernel takes both down, so nothing is left mounted or running.
# XDG_RUNTIME_DIR, when set, is shared into the root at the same path, so a
# program inside can reach a compositor outside.
# --offline gives the command a network namespace of its own as well. X
# servers and their clients meet on abstract sockets, which belong to the
# network namespace, not to the file system: without it an Xvfb in the root
# and one on this machine could take the same display number and a client
# reach the wrong one.
set -euo pipefail
namespaces=(--mount --propagation private --pid --fork --kill-child)
if [ "${1:-}" = --offline ]; then
    namespaces+=(--net)
    shift
fi
root=$1 cache=$2
shift 2

passed=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root
    DEBIAN_FRONTEND=noninteractive)
for name in XDG_RUNTIME_DIR WAYLAND_DISPLAY WAYLAND_DEBUG XDG_SESSION_TYPE QT_QPA_PLATFORM \
    CMAKE_BUILD_PARALLEL_LEVEL CTEST_PARALLEL_LEVEL CI; do
    [ -n "${!name+set}" ] && passed+=("$name=${!name}")
done

cp -L /etc/resolv.conf "$root/etc/resolv.conf"
# shellcheck disable=SC2016 # the script of the shell in the namespaces
exec unshare "${namespaces[@]}" -- bash -c '
    set -e
    root=$1 cache=$2
    shift 2
    mount --rbind /dev "$root/dev"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount -t tmpfs tmpfs "$root/tmp"
    mount -t tmpfs tmpfs "$root/run"
    mount --bind "$cache" "$root/var/cache/apt/archives"
    if [ -n "${XDG_RUNTIME_DIR:-}" ]; then
        mkdir -p "$root$XDG_RUNTIME_DIR"
        mount --bind "$XDG_RUNTIME_DIR" "$root$XDG_RUNTIME_DIR"
    fi
    exec chroot "$root" /usr/bin/env -i "$@"
' in_root "$root" "$cache" "${passed[@]}" "$@"
