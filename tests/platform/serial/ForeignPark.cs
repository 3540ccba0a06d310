// Wrote ForeignPark.binary, once and by hand: mcs ForeignPark.cs && mono ForeignPark.exe
// It is no part of the build.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

namespace Zoo {
    public enum Diet { Plants, Meat, Anything = 7 }
    [Serializable] public class Tag { public string label; public List<int> marks; }
    [Serializable] public abstract class Animal { public string name; public Diet diet; public Animal parent; }
    [Serializable] public class Bird : Animal { public float wingspan; }
    [Serializable] public class Cat : Animal { public int Lives; }
    [Serializable] public class Stranger { public char letter = '€'; public decimal price = 1.5m; public Park home; }

    [Serializable] public class Park {
        public bool isOpen { get; set; }
        public Stranger stranger = new Stranger();
        public DateTime founded = new DateTime(2001, 2, 3);
        public short[,] map = { { 1, 2 }, { 3, 4 } };
        public int budget = 12;
        public string motto;
        public Tag gate = new Tag();
        public Animal mascot;
        public List<Animal> animals = new List<Animal>(300);
        public List<int?> counts = new List<int?> { null, null, 6 };
        public int[][] grid = { new[] { 1, 2 }, new[] { 3, 4 } };
        public Tuple<string, double> bestSeller = Tuple.Create("Ice", 2.0);
        public Dictionary<string, Animal> byKeeper = new Dictionary<string, Animal>();
        public Dictionary<Diet, float[]> rations = new Dictionary<Diet, float[]> { { Diet.Meat, new[] { 1.5f } } };
        public Dictionary<int, Diet> dietOfPen = new Dictionary<int, Diet>();
        public bool? wasInspected = false;
        public Diet? special = Diet.Anything;

        static void Main() {
            var mother = new Cat { name = "Mirla", diet = Diet.Meat, Lives = 3 };
            var bird = new Bird { name = "Zoë", wingspan = 0.1f };
            var park = new Park { isOpen = true, motto = mother.name, mascot = new Cat { parent = mother } };
            park.animals.AddRange(new[] { mother, bird, null, park.mascot });
            park.byKeeper["Wen"] = bird;
            park.stranger.home = park;
            using (var file = File.Create("ForeignPark.binary")) new BinaryFormatter().Serialize(file, park);
        }
    }
}
