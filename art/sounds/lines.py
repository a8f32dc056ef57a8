"""Everything the girl says."""

from typing import NamedTuple


class Line(NamedTuple):
    sentence: str
    within: float = 3.0  # seconds that the game leaves for it; a longer line is an error
    pace: float = 0.92  # a little slower than the model reads, for young listeners; 1 is its own


# What the reader would get wrong, and what to give it instead: other text, or espeak-ng's phonemes in [[ ]]
# with ˈ before a stressed syllable.
READINGS = {
    "Tovaline": "[[ tˈoʊvɑːlˈiːn ]]",  # a full middle vowel, or she is heard as "Tove Rowling"
    "Wow!": "Wowww.",  # Exclaimed and short, it comes out nearer "well".
    "shower": "[[ ʃˈaʊəɹ ]]",  # The reader's phonemes are British, and "shower" loses its r to "show".
    "Wipe my": "Wipe, my",  # Said in one breath, "wipe" blurs into "like",
    "Comb my": "Comb, my",  # and "comb" into "call".
    "hairstyle": "hair style",
    "eye shadow": "[[ ˈaɪ ʃˈadoʊ ]]",  # with an American o, or it is an "ice shadow"
}

LINES = {
    "TOVALINE.mp3": Line("Tovaline!", within=2.9, pace=0.7),

    # Praise
    "COOL .mp3": Line("That's cool!"),
    "FANTASTIC .mp3": Line("Fantastic!"),
    "PERFECT .mp3": Line("That's perfect!"),
    "SPLENDED .mp3": Line("Splendid!", pace=0.8),
    "TERRIFIC .mp3": Line("Terrific!", pace=0.8),
    "THIS IS AWESOME .mp3": Line("This is awesome!"),
    "WOW .mp3": Line("Wow!", pace=0.8),

    # Hair salon
    "I NEED TO TAKE UP THE HAIR TREATMENT.mp3": Line("I need a hair treatment. Will you help me?", within=4),
    "APPLY THE SHAMPOO .mp3": Line("Let's put on the shampoo!"),
    "USE THE SHOWER .mp3": Line("Let's use the shower!"),
    "WIPE OFF THE HAIR .mp3": Line("Dry my hair with the towel!"),
    "CAREFULLY COMB MY HAIR PLEASE .mp3": Line("Comb my hair carefully, please."),
    "I NEED A HAIR CUT .mp3": Line("I need a haircut!"),
    "I WISH TO TRIM MY HAIR .mp3": Line("I would like to trim my hair!"),
    "THAT'S THE MAGIC LIQUID .mp3": Line("That's the magic liquid!"),
    "WOW MY HAIR LOOKS SO BEAUTIFUL .mp3": Line("Wow! My hair looks so beautiful!"),
    "CAN YOU USE THE STRAIGHTNER .mp3": Line("Can you use the straightener?"),
    "I LOVE CURLS ON MY HAIR .mp3": Line("I love curls in my hair!"),
    "APPLY NICE HAIR COLOR .mp3": Line("Give my hair a nice color!"),
    "USE THE RAZER CAREFULLY .mp3": Line("Use the razor carefully."),

    # Spa
    "TIME TO TAKE UP THE SPA TREATMENT.mp3": Line("It's time for a spa treatment!", within=2.5, pace=0.85),
    "APPLY THE FACE MASK .mp3": Line("Let's put on the face mask!"),
    "IT'S SHOWER TIME .mp3": Line("It's shower time!"),
    "WIPE OFF THE FACE NICELY.mp3": Line("Wipe my face gently, please."),
    "USE THE SHOWER AGAIN .mp3": Line("Let's use the shower again!"),
    "WOW COOL SHOWER .mp3": Line("Wow! Cool shower!", within=1.8),
    "NEED TO CLEAN MY FACE .mp3": Line("I need to clean my face.", within=1.8, pace=1.25),
    "REMOVE ALL THE PIMPLES .mp3": Line("Let's remove all the pimples!"),
    "NO MORE MARKS ON MY FACE.mp3": Line("No more marks on my face!"),
    "REMOVE THE DARK CIRCLES .mp3": Line("Let's remove the dark circles!"),
    "SHAPE UP THE EYE BROWS .mp3": Line("Let's shape my eyebrows!", pace=0.85),
    "I LOVE TO TAKE THE STEAM .mp3": Line("I love the warm steam!"),
    "FEELING FRESH .mp3": Line("I'm feeling fresh!"),
    "OH NO NO MORE BLACK HEADS.mp3": Line("Oh! No more blackheads!"),
    "TIME TO USE A SPRAY.mp3": Line("Time to use a spray!"),
    "WOW MY FACE IS GLOWING NOW .mp3": Line("Wow! My face is glowing now!"),
    "I AM SO REFRESH AND RELAX NOW .mp3": Line("I feel so refreshed and relaxed now!"),

    # Face treatment
    "0. STARTING VOCAL - TIME TO TAKE SOME FACE TREATMENT.mp3":
        Line("It's time for a face treatment. Let's make it all better!", within=4),
    "1. OH THIS IS AN ICE PACK.mp3": Line("Oh! This is an ice pack!"),
    "2. TIME FOR THE INJECTION.mp3": Line("Time for the injection."),
    "3. REMOVE ALL THE PIMPLES.mp3": Line("Remove all the pimples, please."),
    "4. BE CAREFUL.mp3": Line("Please be careful!"),
    "5. LET'S PUT ON A BANDAGE.mp3": Line("Let's put on a bandage!"),
    "8. USE THE LASER.mp3": Line("Let's use the laser!"),
    "10. REMOVE THE UNWANTED HAIR.mp3": Line("Let's remove the stray hairs!"),
    "11. TIME TO USE A SPRAY.mp3": Line("It's time to use the spray!"),
    "12. WIPE IT OFF.mp3": Line("Now wipe it off!"),
    "13. APPLY SOME CREAM.mp3": Line("Let's put on some cream!"),

    # Makeup. Touch comes back 1.5 s after a category is opened, so its invitation is over by then.
    "TIME TO GET READY NOW.mp3": Line("It's time to get ready now!", within=2),
    "makeup_vocal0.mp3": Line("Pick a hairstyle!", within=1.5),
    "makeup_vocal1.mp3": Line("Choose my eye color!", within=1.5),
    "makeup_vocal2.mp3": Line("Let's add some blush!", within=1.5, pace=1.05),
    "makeup_vocal3.mp3": Line("Pick my eyelashes!", within=1.5, pace=1),
    "makeup_vocal4.mp3": Line("Try some eye shadow!", within=1.5),
    "makeup_vocal5.mp3": Line("Choose a lipstick!", within=1.5),
    "makeup_vocal6.mp3": Line("Pick some earrings!", within=1.5),
    "2 GREAT EYE LASHES.mp3": Line("What great eyelashes!"),
    "2 HEY THIS EYE LASHES LOOK AWESOME.mp3": Line("Hey! These eyelashes look awesome!"),
    "2 PERFECT EYE LASHES.mp3": Line("The perfect eyelashes!"),
    "3 GREAT LIPS STICK.mp3": Line("What a great lipstick!"),
    "3 IT'S A GREAT SHADE OF LIPS STICK.mp3": Line("It's a great shade of lipstick!"),
    "3 LOVELY SHADE OF LIPS STICK.mp3": Line("What a lovely shade of lipstick!"),
    "4 GOOD EYE BROWS.mp3": Line("My eyebrows look good!"),
    "4 NICE EYE BROWS.mp3": Line("What nice eyebrows!"),
    "4 WOW PERFECT EYE BROWS.mp3": Line("Wow! Perfect eyebrows!"),
    "7 I LOVE THE COLOR OF THE EYE SHADOW.mp3": Line("I love the color of this eye shadow!"),
    "7 LOVE THE EYE SHADOW.mp3": Line("I love this eye shadow!"),
    "7 PERFECT EYE SHADOW.mp3": Line("The perfect eye shadow!"),
    "8 I AM LOOKING AWESOME AND GORGEOUS.mp3": Line("I look awesome and gorgeous!"),

    # Dress-up, whose invitations have the same 1.5 s.
    "TIME TO GET READY.mp3": Line("Time to get ready! Let's dress up!"),
    "Vocal_1.mp3": Line("Choose my hairstyle!", within=1.5, pace=1.05),
    "Vocal_2.mp3": Line("Pick a necklace!", within=1.5),
    "Vocal_3.mp3": Line("Pick a pretty dress!", within=1.5),
    "Vocal_4.mp3": Line("Let's try on shoes!", within=1.5, pace=1.2),
    "Vocal_5.mp3": Line("Choose my earrings!", within=1.5, pace=0.97),
}
