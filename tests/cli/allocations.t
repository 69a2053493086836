A copy of the demo, linked with an operator new[] that counts, reports as it
ends the buffers that the string type asked for: one per string state, 12 for
s1, 1 for s2 built empty, 12 for s2 after `s2 = s1`, 5 for s3 and 5 for s2
after `s2 = s3`, 35 bytes in all, and every one of them released.

  $ counted-string-demo-allocations > allocations.out
  allocations=5 bytes=35 releases=5

Counting changes nothing that the demo writes.

  $ counted-string-demo | cmp - allocations.out
