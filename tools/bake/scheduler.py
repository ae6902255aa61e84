"""Runs jobs on all cores, each as soon as its prerequisites are in the cache."""

from concurrent.futures import FIRST_COMPLETED, ProcessPoolExecutor, wait

from .jobs import BakeError


def complete(jobs, cache):
    """Returns once the cache holds the result of every job."""
    waiting = {}
    _collect_missing(jobs, cache, waiting)
    if not waiting:
        return

    unfinished = set(waiting)
    running = {}
    pool = ProcessPoolExecutor()
    try:
        while unfinished:
            for job in list(waiting.values()):
                if unfinished.isdisjoint(each.key for each in job.prerequisites):
                    running[pool.submit(_run, job, cache)] = waiting.pop(job.key)
            for future in wait(running, return_when=FIRST_COMPLETED).done:
                future.result()
                unfinished.remove(running.pop(future).key)
    finally:
        pool.shutdown(cancel_futures=True)


def _collect_missing(jobs, cache, missing):
    for job in jobs:
        if job.key not in missing and not cache.holds(job):
            _collect_missing(job.prerequisites, cache, missing)
            missing[job.key] = job


def _run(job, cache):
    try:
        cache.store(job, job.call(cache.load))
    except BakeError as error:
        raise BakeError(f"{job}: {error}") from None
