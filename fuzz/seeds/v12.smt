Lumvar v1.2 - program do obliczania uk³adów pr¹du sta³ego.

WZN 3 4 42 3 21 12 1
WZN 3 5 44 1 1e5 2 0
END
