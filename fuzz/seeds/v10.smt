Lumvar v1.0 - program do obliczania uk³adów pr¹du sta³ego.

WZN 0 0 40 1 100 0
WZN 0 1 45 2 1e-6 0
WZN 0 2 31 0 0 0
END
