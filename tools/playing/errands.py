"""The errands that neighbours' favours send a player on: to the store, to the wardrobe, to the room's furniture."""

import re

# The buttons that pay for a piece in the store's two shops.
FURNITURE_BUY = "Purchase/Panel/Content/Order/Buy"
CLOTHES_BUY = "Fitting/Buy"
SHOPS = [("Tabs/Furniture", FURNITURE_BUY), ("Tabs/Clothes", CLOTHES_BUY)]
AISLES = 3
WARDROBE_GROUPS = ["Clothes", "Looks", "Extras"]
WARDROBE_TABS = 4
# How a favour's card words each errand; the numbers are what is done and what is asked.
BUY_NAMED = re.compile(r"Buy (.+) for .+: 0/1$")
BUY_CLOTHES = re.compile(r"Buy new clothes: (\d+)/(\d+)$")
BUY_FURNITURE = re.compile(r"Buy different furniture: (\d+)/(\d+)$")
PUT_ON = re.compile(r"Put on (.+): 0/1$")
PLACE = re.compile(r"Place furniture: (\d+)/(\d+)$")
VISIT = re.compile(r"Visit the square, park and beach: \d+/\d+$")
ANYTHING = "something different"
# Where the square, the park and the beach lie in the town, as a player learns on a first walk.
PLACES = [(1.8, -4.8), (13, 5), (5, -7.8)]
# A drag of about so many pixels moves the view by one unit of the town, once it has coasted to a stop.
PIXELS_A_UNIT = 92
# A place draws a view that rests this near it the rest of the way, and counts the visit.
NEAR = 0.8
STEPS_TO_A_PLACE = 8
# The longest drag across and up the screen, in pixels, that stays clear of the HUD.
PAN_MOST = (400, 250)
# Prices in shards are a few dozen at most and no price in coins is that low. The player tells them apart by the
# icon beside the price, which the program cannot read, and keeps its shards.
SHARD_PRICES_UP_TO = 30


def deals(texts):
    """The store's deals on the screen, by name: their node, price and whether they are still for sale."""
    found, sold = {}, set()
    for path, text, _ in texts:
        deal = re.search(r"/Deals/([^/]+)/(Label|Price/Amount|Sold/Words)$", path)
        if not deal:
            continue
        node, part = deal.groups()
        entry = found.setdefault(node, {"node": node, "name": "", "price": None})
        if part == "Label":
            entry["name"] = text
        elif part == "Price/Amount" and text.replace(",", "").isdigit():
            entry["price"] = int(text.replace(",", ""))
        else:
            sold.add(node)
    return [entry for node, entry in found.items() if node not in sold]


class Errands:
    """Reads the favours on the phone and goes where each sends the player. Mixed into the player."""

    def favours(self):
        """The descriptions of the cards of the phone's favours."""
        if not self.tap_if("Hud/Right/Phone"):
            return []
        self.game.send("wait 1")
        wanted = []
        if self.tap_if("Apps/*Neighbours"):
            self.game.send("wait 1")
            # A long list scrolls; what it hides comes up with a drag.
            for _ in range(2):
                texts, _ = self.game.look()
                wanted += [text for path, text, _ in texts if re.search(r"/Tracker/Card_[^/]+/Description$", path)]
                self.game.send("drag Favours/List 386,520")
                self.game.send("wait 0.5")
        self.settle()
        self.open_favours = list(dict.fromkeys(wanted))
        return self.open_favours

    def errands(self):
        """Does what the open favours ask, away from the one who asked, and says whether there was any to do."""
        done = False
        for wanted in self.favours():
            if found := BUY_NAMED.match(wanted):
                self.buy_named(found.group(1))
            elif found := BUY_CLOTHES.match(wanted):
                self.buy_cheapest("Tabs/Clothes", CLOTHES_BUY, int(found.group(2)) - int(found.group(1)))
            elif found := BUY_FURNITURE.match(wanted):
                self.buy_cheapest("Tabs/Furniture", FURNITURE_BUY, int(found.group(2)) - int(found.group(1)))
            elif found := PUT_ON.match(wanted):
                self.dress(found.group(1))
            elif found := PLACE.match(wanted):
                self.decorate(int(found.group(2)) - int(found.group(1)))
            elif VISIT.match(wanted):
                self.walk()
            else:
                continue
            done = True
        return done

    def buy_named(self, name):
        """Looks through both shops, aisle by aisle, for the piece of that name, and buys it."""
        if not self.open_store():
            return
        for tab, button in SHOPS:
            self.tap_if(f"Store_popup/*/{tab}")
            self.game.send("wait 1")
            for _ in range(AISLES):
                texts, _ = self.game.look()
                deal = next((deal for deal in deals(texts) if deal["name"] == name), None)
                if deal:
                    self.buy(deal["node"], button)
                    self.settle()
                    return
                if not self.tap_if("Aisles/Next"):
                    break
                self.game.send("wait 1")
        self.findings.append(f"a favour asks for {name}, which neither shop sells")
        self.settle()

    def buy_cheapest(self, tab, button, count):
        """Buys as many different pieces as asked, the cheapest that are still for sale in that shop."""
        if not self.open_store():
            return
        self.tap_if(f"Store_popup/*/{tab}")
        self.game.send("wait 1")
        texts, _ = self.game.look()
        cheapest = sorted(in_coins(deals(texts)), key=lambda deal: deal["price"])
        for deal in cheapest[:count]:
            self.buy(deal["node"], button)
        self.settle()

    def walk(self):
        """Drags the view to each place of the town in turn, and lets it rest there."""
        self.go_home()
        for place in PLACES:
            for _ in range(STEPS_TO_A_PLACE):
                way = [goal - now for goal, now in zip(place, self.game.view())]
                if max(map(abs, way)) < NEAR:
                    break
                self.pan(way)
            self.game.send("wait 2")

    def pan(self, way):
        """Drags the view about so far across the town, at most the longest drag the screen allows."""
        x, y = (min(max(units * PIXELS_A_UNIT, -most), most) for units, most in zip(way, PAN_MOST))
        self.game.send(f"drag {640 + x / 2:.0f},{360 + y / 2:.0f} {640 - x / 2:.0f},{360 - y / 2:.0f}")
        self.game.send("wait 3")

    def open_store(self):
        if not self.tap_if("Hud/Store"):
            return False
        self.game.send("wait 2")
        return True

    def buy(self, node, button):
        """Opens the deal, pays, and comes back to the shop."""
        if not self.tap_if(f"Deals/{node}"):
            return
        self.game.send("wait 1")
        self.tap_if(button)
        self.game.send("wait 3")
        for _ in range(3):
            if not self.game.holds(f"visible {button}"):
                return
            self.game.send("back")
            self.game.send("wait 1")

    def dress(self, wanted):
        """Finds the shelf of the wardrobe that holds what was asked for, and puts on something from it."""
        if not self.tap_if("Hud/Dress"):
            return
        self.game.send("wait 1")
        kind = wanted.split()[-1].lower().rstrip("s")
        for group in WARDROBE_GROUPS:
            self.tap_if(f"Groups/{group}")
            for tab in range(1, WARDROBE_TABS + 1):
                if not self.tap_if(f"Dressing_Popup/*/Tabs/Tab{tab}"):
                    break
                self.game.send("wait 0.5")
                texts, touchable = self.game.look()
                heading = next((text for path, text, _ in texts if path.endswith("/Shelf/Heading")), "")
                if (wanted == ANYTHING or heading.lower().startswith(kind)) and self.put_on(touchable):
                    self.settle()
                    return
        self.findings.append(f"a favour asks to put on {wanted}, and the wardrobe has none")
        self.settle()

    def put_on(self, touchable):
        """Wears a piece of the shelf that is not worn yet; with none, takes off the one worn and puts it on again."""
        cells = [(path, point) for path, point in touchable if re.search(r"/Shelf/Cells/Content/[^/]+$", path)]
        # The empty choice of a shelf is named for what it leaves off, as "NoGlasses".
        bare = [point for path, point in cells if path.rsplit("/", 1)[1].startswith("No")]
        pieces = [(path, point) for path, point in cells if point not in bare]
        fresh = [point for path, point in pieces if not self.game.holds(f"visible {path}/Worn")]
        if not fresh and not (bare and pieces):
            return False
        for point in fresh[:1] or [bare[0], pieces[0][1]]:
            self.tap(point)
        return self.tap_if("Dressing_Popup/*/Accept")

    def spare(self, texts, touchable):
        """In the list of what to give away, the piece of which the player has the most copies."""
        counts = []
        for path, text, _ in texts:
            if "itemSelectPopup" in path and path.endswith("/Label") and text.isdigit():
                counts.append((int(text), path.removesuffix("/Label")))
        for _, node in sorted(counts, reverse=True):
            point = first_point(touchable, node)
            if point:
                return point
        return None


def in_coins(found):
    return [deal for deal in found if deal["price"] is not None and deal["price"] > SHARD_PRICES_UP_TO]


def first_point(touchable, node):
    return next((point for path, point in touchable if path == node), None)
