-- Made by art/bake_scenes.py: the centre of each picture.
return {
    apple_1 = { x = 232, y = 415 },
    apple_2 = { x = 764, y = 594 },
    apple_3 = { x = 623, y = 60 },
    compass = { x = 930, y = 505 },
    gear = { x = 512, y = 524 },
    hammer = { x = 431, y = 627 },
    matchbox = { x = 302, y = 468 },
    mitten_1 = { x = 263, y = 212 },
    mitten_2 = { x = 320, y = 514 },
    oil_can = { x = 634, y = 563 },
    owl = { x = 286, y = 47 },
    spyglass = { x = 765, y = 469 },
}
